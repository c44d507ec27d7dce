/*
 * Runs a shooting game in which the ship's shots kill an alien only when the wavelength slider
 * matched that alien when the shot started. The ship and the spawner each run a timer gated by
 * their own Switch, and GameUI::Continue turns both on. A Bullet settles hits, keeps the shared
 * Score and reports a win, while Enemy and ShipBlast report a loss. Blasts come from a separate
 * timer: a warning is placed, a wait follows, then the blast falls on the marked spot. Touched
 * objects are sorted by their Enums tag, and results reach the screen through static GameUI calls
 * that do nothing when no GameUI is registered.
 */
#include "science/physics/sound_shooter/sound_shooter.h"

#include <array>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"

namespace Class9::Sound9th {

namespace {

// A copy of an inactive template, switched on where it is wanted.
engine::GameObject& spawn(engine::World& world, const engine::GameObject& original, const engine::Vector3& at,
                          const engine::Quaternion& rotation, engine::GameObject* parent) {
    engine::GameObject& copy = world.instantiate(original, at, rotation, parent);
    copy.setActive(true);
    return copy;
}

// Moves one shared effect object to the spot and plays it there, so no copy is made per hit. The
// search passes true, as the label searches below do. A null effect is skipped, which lets callers
// leave it unset.
void playAt(engine::GameObject* effect, const engine::Vector3& at) {
    if (!effect) return;
    effect->transform().setPosition(at);
    if (auto* particles = effect->getComponentInChildren<engine::ParticleSystem>(true)) particles->play();
}

// Looks on the collider's own object first, then on the object holding its rigidbody, so a
// component on the root of a compound body is found when a child collider is touched. A component
// on the collider's object wins over one on the body. The result is null when neither has it.
template <class T>
T* onBodyOrSelf(const engine::Collider& collider) {
    if (T* own = collider.gameObject().getComponent<T>()) return own;
    if (engine::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject().getComponent<T>();
    return nullptr;
}

// Depth first, parent before children: a root with three childless children yields four entries,
// the root being the first.
void collectTree(engine::GameObject& o, std::vector<engine::Ref<engine::GameObject>>& out) {
    out.emplace_back(o);
    for (size_t i = 0; i < o.childCount(); ++i) collectTree(o.child(i), out);
}

}  // namespace

// ---- Enums

Type Enums::of(const engine::Collider& collider) {
    // The tag may sit on the rigidbody's object, so child colliders without a tag take the body's
    // type.
    const Enums* e = onBodyOrSelf<Enums>(collider);
    return e ? e->TypeOfObject : Type::Other;
}

void Enums::declare(engine::TypeBuilder<Enums>& t) {
    t.field("TypeOfObject", &Enums::TypeOfObject);
}

// ---- PlayerScript

void PlayerScript::fixedUpdate() {
    // Runs on the physics step: the ship is first put back inside its track, then given its
    // velocity, then the firing timer advances.
    const float dt = world().time().fixedDeltaTime;
    engine::Vector3 p = PlayerRB ? PlayerRB->position() : transform().position();
    // The limits are symmetric about world x = 0. With WalkableDistance 4, x = 4.3 goes back to 4
    // and x = -4.3 to -4; y and z keep their values.
    if (p.x < -WalkableDistance || p.x > WalkableDistance) {
        p.x = p.x < 0.f ? -WalkableDistance : WalkableDistance;
        if (PlayerRB)
            PlayerRB->setPosition(p);
        else
            transform().setPosition(p);
    }
    if (PlayerRB) {
        if (Right) PlayerRB->setVelocity(engine::Vector3(PlayerSpeed, 0.f, 0.f));
        // Left is applied second, so it wins while both flags are set.
        if (Left) PlayerRB->setVelocity(engine::Vector3(-PlayerSpeed, 0.f, 0.f));
    }
    t += dt;
    // The timer also runs while Switch is off, so a ship that has waited 0.3 s or longer fires on
    // the first step after Switch goes on. Resetting to 0 drops any surplus, so shots are at least
    // 0.3 s of stepped time apart.
    if (t >= kFireInterval && Switch) {
        t = 0.f;
        Shoot();
    }
}

void PlayerScript::Stop() {
    Left = false;
    Right = false;
}

void PlayerScript::Shoot() {
    if (!BlasterRef) {
        engine::reportUnsetField(*this, "BlasterRef");
        return;
    }
    // Without a gun point the shot leaves from the ship's own position and rotation.
    const engine::Transform& gun = GunPoint ? GunPoint->transform() : transform();
    engine::GameObject& shot =
        world().instantiate(*BlasterRef, gun.position(), gun.rotation(), StableParent.get());
    // The effect is handed over before the shot is switched on, so a contact right after
    // activation already has it.
    if (Bullet* b = shot.getComponent<Bullet>()) b->Initialize(Effects.get());
    shot.setActive(true);
}

// The strings name the fields and operations for the engine. StartLeft, StartRight and Stop are
// reached by these names, as no code here calls them.
void PlayerScript::declare(engine::TypeBuilder<PlayerScript>& t) {
    t.field("PlayerRB", &PlayerScript::PlayerRB)
        .field("PlayerSpeed", &PlayerScript::PlayerSpeed)
        .field("WalkableDistance", &PlayerScript::WalkableDistance)
        .field("final", &PlayerScript::final)
        .field("Left", &PlayerScript::Left)
        .field("Right", &PlayerScript::Right)
        .field("Health", &PlayerScript::Health)
        .field("BlasterRef", &PlayerScript::BlasterRef)
        .field("GunPoint", &PlayerScript::GunPoint)
        .field("Effects", &PlayerScript::Effects)
        .field("StableParent", &PlayerScript::StableParent)
        .field("Switch", &PlayerScript::Switch)
        .field("t", &PlayerScript::t)
        .field("SliderText", &PlayerScript::SliderText)
        .op("StartLeft", &PlayerScript::StartLeft)
        .op("StartRight", &PlayerScript::StartRight)
        .op("Stop", &PlayerScript::Stop)
        .op("Shoot", &PlayerScript::Shoot);
}

// ---- Bullet

void Bullet::start() {
    PlayerScript* ship = world().findObjectOfType<PlayerScript>();
    // The label and the slider are static, so each new shot looks them up again for every shot in
    // flight.
    WaveLength = ship && ship->SliderText ? ship->SliderText->getComponent<engine::Text>() : nullptr;
    // The slider of the game's own canvas: the shell keeps sliders of its own loaded beside the game.
    WaveLengthSlider = nullptr;
    if (ship && ship->SliderText) {
        // Climbs from the label to the topmost parent, then searches down from there, which keeps
        // the choice within the label's own hierarchy.
        engine::GameObject* root = ship->SliderText.get();
        while (root->parent()) root = root->parent();
        WaveLengthSlider = root->getComponentInChildren<engine::Slider>();
    }
    if (!WaveLengthSlider) WaveLengthSlider = world().findObjectOfType<engine::Slider>();
    if (WaveLengthSlider)
        WavelengthValue = WaveLengthSlider->value();
    else
        engine::log::error(describe() + ": the scene has no wavelength slider");
}

void Bullet::fixedUpdate() {
    const float dt = world().time().fixedDeltaTime;
    // Shows the slider's current value, which may differ from the WavelengthValue this shot
    // carries.
    if (WaveLength && WaveLengthSlider) WaveLength->setText(engine::formatGeneral(WaveLengthSlider->value()));
    transform().setPosition(transform().position() + transform().forward() * (BulletSpeed * dt));
    // The age is tested before this step is added, so the shot ends on the first step that begins
    // with t above 2 s. At speed 12 that is a flight of a little over 24 units.
    if (t > kLifetime && !gone_) {
        gone_ = true;
        world().destroy(gameObject());
    }
    t += dt;
}

// Any contact uses up the shot, whatever was hit; only a matching alien scores. The method goes on
// using this object after asking for its destruction, so it relies on destroy not freeing it at
// once.
void Bullet::onTriggerEnter(engine::Collider& other) {
    if (gone_) return;
    // Set before anything else so that a second contact cannot score with the same shot.
    gone_ = true;
    playAt(Effects.get(), transform().position());
    world().destroy(gameObject());
    if (Enums::of(other) != Type::Alien) return;
    Enemy* alien = onBodyOrSelf<Enemy>(other);
    // The comparison is exact. An alien with wavelength 3 dies to a slider value of 3 but not to
    // 2.99, so the slider has to be able to land on the aliens' whole numbers.
    if (!alien || alien->DyingWaveLength != WavelengthValue) return;
    world().destroy(alien->gameObject());
    ++Score;
    GameUI::Scoreset(std::to_string(Score));
    EnemySpawner* spawner = world().findObjectOfType<EnemySpawner>();
    // Winning is counted in kills, not in aliens sent: with TotalEnemies at 10, the tenth kill
    // wins.
    if (spawner && Score >= spawner->TotalEnemies) GameUI::GameWin();
}

void Bullet::declare(engine::TypeBuilder<Bullet>& t) {
    t.field("BulletSpeed", &Bullet::BulletSpeed)
        .field("Effects", &Bullet::Effects)
        .field("t", &Bullet::t)
        .field("WavelengthValue", &Bullet::WavelengthValue);
}

// ---- Enemy

void Enemy::start() {
    // Replaces any value set beforehand with a whole number. MinWavelength must stay above 0,
    // because the label divides by the result.
    DyingWaveLength = static_cast<float>(engine::random().range(MinWavelength, MaxWavelength));
    FrequencyText = gameObject().getComponentInChildren<engine::TextMesh>(true);
    if (FrequencyText)
        FrequencyText->text = engine::formatFixed(1.f / DyingWaveLength, 2) + " Hz";
    else
        engine::log::warning(describe() + ": no frequency label among its children");
    rb = gameObject().getComponent<engine::Rigidbody>();
    PlayerScript* ship = world().findObjectOfType<PlayerScript>();
    // The target comes from the ship's `final` field, so a value set on the alien is overwritten.
    FinalTarget = ship ? ship->final.get() : nullptr;
    if (FinalTarget)
        engine::log::info(FinalTarget->name);
    else
        engine::log::error(describe() + ": no ship's final point to fly to");
}

void Enemy::update() {
    if (!FinalTarget) return;
    const engine::Vector3 to = FinalTarget->transform().position();
    const engine::Vector3 from = transform().position();
    const engine::Vector3 d = to - from;
    // The velocity is renewed each frame towards the target at constant Speed. Within 1e-5 units
    // there is no usable direction to normalize, so it is left alone.
    if (rb && d.magnitude() > 1e-5f) rb->setVelocity(d.normalized() * Speed);
    // Taking the alien's own height keeps the look direction level, so it turns towards the target
    // without tilting.
    const engine::Vector3 look(to.x, from.y, to.z);
    if ((look - from).magnitude() > 1e-5f) transform().lookAt(look);
}

void Enemy::onTriggerEnter(engine::Collider& other) {
    // Only an object tagged Target loses the game; touching the ship or the ground has no effect
    // here.
    if (Enums::of(other) == Type::Target) GameUI::GameOver();
}

void Enemy::declare(engine::TypeBuilder<Enemy>& t) {
    t.field("FinalTarget", &Enemy::FinalTarget)
        .field("Speed", &Enemy::Speed)
        .field("DyingWaveLength", &Enemy::DyingWaveLength)
        .field("FrequencyText", &Enemy::FrequencyText)
        .field("rb", &Enemy::rb)
        .field("MinWavelength", &Enemy::MinWavelength)
        .field("MaxWavelength", &Enemy::MaxWavelength);
}

// ---- EnemySpawner

void EnemySpawner::start() {
    // Rebuilt from the hierarchy at start, so points listed beforehand are dropped. The spawner's
    // own object is one of the points.
    Spawnpoints.clear();
    collectTree(gameObject(), Spawnpoints);
}

void EnemySpawner::update() {
    if (!Switch) return;
    // Time gathers only while Switch is on, so from time = 0 the first alien comes about
    // TimeBetweenSpawn seconds after the game begins, not at once.
    if (time >= TimeBetweenSpawn) {
        time = 0.f;
        Spawn();
    }
    time += world().time().deltaTime();
}

void EnemySpawner::Spawn() {
    if (TotalEnemies < enemycount) return;
    if (Enemy.empty() || Spawnpoints.empty()) {
        engine::log::error(describe() + ": no alien templates or spawn points");
        return;
    }
    auto& rnd = engine::random();
    // The upper bound has to be exclusive for this index to stay in the array. Template and point
    // are drawn independently, so the same pair may come twice running.
    const auto& pick = Enemy[static_cast<size_t>(rnd.range(0, static_cast<int>(Enemy.size())))];
    const auto& point = Spawnpoints[static_cast<size_t>(rnd.range(0, static_cast<int>(Spawnpoints.size())))];
    if (!pick || !point) {
        engine::log::error(describe() + ": an alien template or spawn point is missing");
        return;
    }
    spawn(world(), *pick, point->transform().position(), engine::Quaternion::identity(), Stableparent.get());
}

void EnemySpawner::declare(engine::TypeBuilder<EnemySpawner>& t) {
    t.field("Enemy", &EnemySpawner::Enemy)
        .field("TimeBetweenSpawn", &EnemySpawner::TimeBetweenSpawn)
        .field("Switch", &EnemySpawner::Switch)
        .field("Stableparent", &EnemySpawner::Stableparent)
        .field("TotalEnemies", &EnemySpawner::TotalEnemies)
        .field("Spawnpoints", &EnemySpawner::Spawnpoints)
        .field("time", &EnemySpawner::time)
        .field("enemycount", &EnemySpawner::enemycount)
        .op("Spawn", &EnemySpawner::Spawn);
}

// ---- ShipShootingSystem

void ShipShootingSystem::start() {
    PlayerScript* ship = world().findObjectOfType<PlayerScript>();
    shootpoint = ship ? &ship->gameObject() : nullptr;
    if (!shootpoint) engine::log::error(describe() + ": no ship to aim at");
}

// This timer has no switch and runs before the game begins; ShipBlast is what holds back the
// damage until then.
void ShipShootingSystem::update() {
    if (_timebetweenshots >= TimeBetweenShots) {
        startStep(PreShoot());
        _timebetweenshots = 0.f;
    }
    _timebetweenshots += world().time().deltaTime();
}

// Each run keeps its mark and warning in its own locals, so runs may overlap when TimeToShoot
// exceeds TimeBetweenShots.
engine::Step ShipShootingSystem::PreShoot() {
    if (!shootpoint || !WarningSprite) co_return;
    const engine::Vector3 ship = shootpoint->transform().position();
    // Fixed before the wait: the blast goes to where the ship was, which gives the player
    // TimeToShoot seconds plus the fall to move away.
    const engine::Vector3 mark(ship.x, WarningPosition, ship.z);
    engine::GameObject& warning =
        spawn(world(), *WarningSprite, mark, engine::Quaternion::identity(), StableParent.get());
    // The object may be gone by the time the wait ends, so the Ref is carried across it and the
    // plain reference is not used afterwards.
    engine::Ref<engine::GameObject> kept(warning);
    co_await engine::seconds(TimeToShoot);
    ShootBlast(mark, kept.get());
}

void ShipShootingSystem::ShootBlast(const engine::Vector3& Shootpos, engine::GameObject* Warning) {
    if (!Blast) {
        engine::reportUnsetField(*this, "Blast");
        return;
    }
    engine::GameObject& blast = world().instantiate(*Blast, transform().position(),
                                                    engine::Quaternion::identity(), StableParent.get());
    // The component is added and filled in before activation because its start launches Move,
    // which needs the target. The warning goes along so that the blast can remove it.
    blast.addComponent<ShipBlast>()->Initialize(Shootpos, Warning, Effects.get());
    blast.setActive(true);
}

void ShipShootingSystem::declare(engine::TypeBuilder<ShipShootingSystem>& t) {
    t.field("shootpoint", &ShipShootingSystem::shootpoint)
        .field("TimeToShoot", &ShipShootingSystem::TimeToShoot)
        .field("TimeBetweenShots", &ShipShootingSystem::TimeBetweenShots)
        .field("WarningSprite", &ShipShootingSystem::WarningSprite)
        .field("Blast", &ShipShootingSystem::Blast)
        .field("StableParent", &ShipShootingSystem::StableParent)
        .field("Effects", &ShipShootingSystem::Effects)
        .field("WarningPosition", &ShipShootingSystem::WarningPosition)
        .field("_timebetweenshots", &ShipShootingSystem::_timebetweenshots);
}

// ---- ShipBlast

void ShipBlast::Initialize(const engine::Vector3& target, engine::GameObject* warning,
                           engine::GameObject* effect) {
    // Aims one unit above the mark: a mark at height 0 gives a target at height 1.
    Targetpos = target + engine::Vector3(0.f, 1.f, 0.f);
    Warning = warning;
    post = effect;
}

void ShipBlast::start() {
    // Steps of ten from 50 to 150. With the limit at 85, values from 50 to 80 are harmless and 90
    // is the lowest that hurts.
    RandomAmplitude = 10 * engine::random().rangeInclusive(5, 15);
    if (auto* label = gameObject().getComponentInChildren<engine::TextMesh>(true))
        label->text = std::to_string(RandomAmplitude) + " db";
    startStep(Move());
}

engine::Step ShipBlast::Move() {
    const engine::Vector3 from = transform().position();
    float elapsed = 0.f;
    while (elapsed < 2.f) {
        elapsed += world().time().deltaTime();
        // Half the elapsed seconds is the fraction travelled, so the fall takes about 2 s from any
        // height: after 0.5 s a quarter of the way is done.
        transform().setPosition(engine::Vector3::lerp(from, Targetpos, elapsed * 0.5f));
        co_await engine::nextFrame();
        // A contact may have exploded the blast during the wait; leaving here avoids moving an
        // object already given up for destruction.
        if (gone_) co_return;
    }
    explode();
}

// Reached from the end of the fall and from a contact; gone_ makes whichever comes first the only
// one to act.
void ShipBlast::explode() {
    if (gone_) return;
    gone_ = true;
    playAt(post.get(), transform().position());
    if (Warning) world().destroy(*Warning);
    world().destroy(gameObject());
}

void ShipBlast::onTriggerEnter(engine::Collider& other) {
    if (gone_) return;
    const Type type = Enums::of(other);
    // Untagged objects are passed through; any tagged one sets the blast off, even where no harm
    // follows.
    if (type == Type::Other) return;
    explode();
    if (type != Type::Player || RandomAmplitude <= kHarmfulAbove) return;
    PlayerScript* ship = onBodyOrSelf<PlayerScript>(other);
    // Blasts fall from the start, but none counts before the game is under way.
    if (!ship || !ship->Switch) return;
    --ship->Health;
    GameUI::Healthset(std::to_string(ship->Health));
    // Health starts at 5 by default, so the fifth harmful blast ends the game.
    if (ship->Health <= 0) GameUI::GameOver();
}

void ShipBlast::declare(engine::TypeBuilder<ShipBlast>& t) {
    t.field("Targetpos", &ShipBlast::Targetpos)
        .field("Warning", &ShipBlast::Warning)
        .field("post", &ShipBlast::post)
        .field("RandomAmplitude", &ShipBlast::RandomAmplitude);
}

// ---- GameUI

void GameUI::awake() {
    Instance.offer(this);
    // Score is static and outlives a scene reload, so it has to be cleared here for a new round.
    Bullet::Score = 0;
    world().time().timeScale = 1.f;
}

void GameUI::onDestroy() {
    Instance.release(this);
    // GameWin leaves the scale at 0, which would carry over into the next scene if it were not
    // restored.
    world().time().timeScale = 1.f;
}

// Starts play by switching on both the spawner and the ship's gun. The ship's Switch also makes
// blasts count against its health.
void GameUI::Continue() {
    if (StartPanel) StartPanel->setActive(false);
    if (auto* spawner = world().findObjectOfType<EnemySpawner>()) spawner->Switch = true;
    if (auto* ship = world().findObjectOfType<PlayerScript>()) ship->Switch = true;
}

void GameUI::Retry() {
    world().time().timeScale = 1.f;
    world().scenes().reloadActiveByIndex(describe());
}

// Static so that shots can report without holding a reference to the panel object; a missing
// GameUI or text line is ignored.
void GameUI::Scoreset(const std::string& s) {
    if (GameUI* ui = Instance.get(); ui && ui->Score) ui->Score->setText(s);
}

void GameUI::Healthset(const std::string& s) {
    if (GameUI* ui = Instance.get(); ui && ui->Health) ui->Health->setText(s);
}

void GameUI::GameWin() {
    GameUI* ui = Instance.get();
    if (!ui) return;
    // Stops scaled time behind the panel; Retry or the closing of the scene sets it going again.
    ui->world().time().timeScale = 0.f;
    if (ui->WinPanel) ui->WinPanel->setActive(true);
}

void GameUI::GameOver() {
    GameUI* ui = Instance.get();
    if (ui && ui->LosePanel) ui->LosePanel->setActive(true);
}

void GameUI::declare(engine::TypeBuilder<GameUI>& t) {
    t.field("StartPanel", &GameUI::StartPanel)
        .field("WinPanel", &GameUI::WinPanel)
        .field("LosePanel", &GameUI::LosePanel)
        .field("Score", &GameUI::Score)
        .field("Health", &GameUI::Health)
        .op("Continue", &GameUI::Continue)
        .op("Retry", &GameUI::Retry);
}

// ---- Look, plplp, Temp

void Look::update() {
    // The main camera is fetched every frame, so a change of camera is followed.
    if (engine::Camera* cam = engine::Camera::main()) transform().lookAt(cam->transform().position());
}

void plplp::start() {
    PlayerScript* ship = world().findObjectOfType<PlayerScript>();
    // Found once at start; with no ship, k stays null and update leaves the rotation alone.
    k = ship ? &ship->gameObject() : nullptr;
}

void plplp::update() {
    if (k) transform().lookAt(k->transform().position());
}

void plplp::declare(engine::TypeBuilder<plplp>& t) {
    t.field("k", &plplp::k);
}

void Temp::onMouseDown() {
    engine::log::info(gameObject().name);
}

}  // namespace Class9::Sound9th

std::span<const engine::EnumName<Class9::Sound9th::Type>> engine::EnumNames<Class9::Sound9th::Type>::names() {
    using T = Class9::Sound9th::Type;
    // Static storage is required: the returned span only points at this array, which must outlive
    // the call.
    static constexpr std::array kNames{EnumName<T>{"Other", T::Other},   EnumName<T>{"Player", T::Player},
                                       EnumName<T>{"Ground", T::Ground}, EnumName<T>{"Bullet", T::Bullet},
                                       EnumName<T>{"Alien", T::Alien},   EnumName<T>{"Target", T::Target}};
    return kNames;
}
