/*
 * Runs a sorting game and a learn scene that pairs pieces with bins. GarbageInOut spawns a piece;
 * Dragger moves it, compares its kind with that of the bin below on release, and calls setScore or
 * setLife. Those setters ask for the next piece themselves, which keeps the game going until
 * setLife gets 0 or less and ends it. Pieces and bins share the type Container, whose ID links the
 * two and also picks the bin in the learn scene.
 */
#include "science/chemistry/garbage_sorting/garbage_sorting.h"

#include <array>
#include <limits>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/pointer/pointer_ray.h"

namespace engine {
std::span<const EnumName<Class6::GarbageInAndOut::GarbageType>>
EnumNames<Class6::GarbageInAndOut::GarbageType>::names() {
    using T = Class6::GarbageInAndOut::GarbageType;
    static constexpr std::array<EnumName<T>, 2> kNames{
        {{"BioDegradabe", T::BioDegradabe}, {"NonBioDegradabe", T::NonBioDegradabe}}};
    return kNames;
}
}  // namespace engine

namespace Class6::GarbageInAndOut {

void playLid(engine::Animator* lid, const char* state) {
    // onMouseDrag calls this again and again over one bin; the state test keeps play() from being
    // called each time.
    if (lid && lid->currentStateName() != state) lid->play(state);
}

// ---- pieces and bins ----

void Container::awake() {
    animators = gameObject().getComponentInChildren<engine::Animator>(true);
    // Containers also serve the learn scene, which can do without the game, and one may wake
    // before the game does; the search of the world tells these cases apart.
    if (!GarbageInOut::hasInstance() && !world().findObjectOfType<GarbageInOut>()) return;
    // Each waking Container overwrites the shared text, so a newly spawned piece shows its own
    // name.
    if (engine::Text* t = GarbageInOut::Instance()->objectNameText.get()) t->text = name;
}

void Container::declare(engine::TypeBuilder<Container>& t) {
    t.field("ID", &Container::ID).field("name", &Container::name).field("animators", &Container::animators);
}

// ---- the game ----

void GarbageInOut::start() {
    // The counter is set up before setLife(), which writes through it and, with a positive
    // initHealth, also asks for the first piece.
    lives_.glyph = kLifeGlyph;
    lives_.floor = std::numeric_limits<int>::min() / 2;
    if (lifeText) lives_.label = &lifeText->gameObject();
    setLife(initHealth);
}

// More than a setter: each call asks for a piece or ends the game, so it must run once per judged
// drop. From 4 lives, three wrong drops bring a new piece each and the fourth calls GameOver().
void GarbageInOut::setLife(int v) {
    _Life = v;
    if (lifeText) lifeText->text.clear();
    lives_.set(v);
    if (v > 0)
        InstantiateObject();
    else
        GameOver();
}

void GarbageInOut::setScore(int v) {
    _Score = v;
    if (scoreText) scoreText->text = std::to_string(v);
    InstantiateObject();
}

void GarbageInOut::InstantiateObject() {
    if (garbage.empty()) {
        engine::log::error(describe() + ": garbage holds no templates");
        return;
    }
    // Nothing remembers the last pick, so the same template can come twice in a row.
    const engine::Ref<engine::GameObject>& original =
        garbage[static_cast<size_t>(engine::random().range(0, static_cast<int>(garbage.size())))];
    if (!original) {
        engine::log::error(describe() + ": a template of garbage is empty");
        return;
    }
    world().instantiate(*original, original->transform().position(), engine::Quaternion::identity(),
                        &gameObject());
}

void GarbageInOut::GameOver() {
    // A score of 14 loses; 15 is the lowest that wins.
    if (_Score <= kLosingScore)
        round_.lose();
    else
        round_.win();
    if (objectNameText) objectNameText->gameObject().setActive(false);
    if (ResultPanel) ResultPanel->setActive(true);
}

void GarbageInOut::Restart() {
    world().scenes().reloadActive();
}

void GarbageInOut::declare(engine::TypeBuilder<GarbageInOut>& t) {
    t.field("garbage", &GarbageInOut::garbage)
        .field("ResultPanel", &GarbageInOut::ResultPanel)
        .field("scoreText", &GarbageInOut::scoreText)
        .field("lifeText", &GarbageInOut::lifeText)
        .field("objectNameText", &GarbageInOut::objectNameText)
        .field("TutorialPanel", &GarbageInOut::TutorialPanel)
        .field("dustbins", &GarbageInOut::dustbins)
        .field("initHealth", &GarbageInOut::initHealth)
        .field("maxHight", &GarbageInOut::maxHight)
        .field("maxRayHight", &GarbageInOut::maxRayHight)
        .field("_Life", &GarbageInOut::_Life)
        .field("_Score", &GarbageInOut::_Score)
        .op("Restart", &GarbageInOut::Restart)
        .op("GameOver", &GarbageInOut::GameOver)
        .op("InstantiateObject", &GarbageInOut::InstantiateObject);
}

// ---- dragging ----

void Dragger::awake() {
    // Where the piece woke is where a drop outside the bins returns it.
    initPos = transform().position();
    initrot = transform().rotation();
    thisObject = gameObject().getComponent<Container>();
    drag_.rule.constraint = kit::DragConstraint::KeepAxes;
    drag_.rule.held[1] = true;
    drag_.rule.depthFromObject = true;
}

void Dragger::onMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    screenPoint = cam->worldToScreenPoint(transform().position());
    // The lift comes after begin() has accepted the drag, so a refused one leaves the piece where
    // it lay.
    if (!drag_.begin(gameObject(), engine::input().mousePosition())) return;
    offset = drag_.offset();
    transform().setPosition(transform().position() +
                            engine::Vector3(0.f, GarbageInOut::Instance()->maxHight, 0.f));
}

void Dragger::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (engine::Camera* cam = engine::Camera::main())
        screenPoint = cam->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
    GarbageInOut* game = GarbageInOut::Instance();
    auto hit = kit::rayBelow(gameObject(), game->maxRayHight);
    // With nothing below within maxRayHight, every listed lid is told to close. A hit on something
    // other than a bin leaves the lids as they are.
    if (!hit || !hit->gameObject) {
        for (const auto& bin : game->dustbins)
            if (bin) playLid(bin->getComponent<engine::Animator>(), "DustBinLidClose");
        return;
    }
    if (hit->gameObject->tag != "dustbin") return;
    if (auto* bin = hit->gameObject->getComponentInParent<Container>()) {
        // Remembered so that onMouseUp() can close this lid after the verdict.
        curruntDustBin = bin;
        playLid(bin->animators.get(), "DustBinLidOpen");
    }
}

void Dragger::onMouseUp() {
    if (!drag_.dragging()) return;
    drag_.end();
    // The ray has no length limit here, unlike the one in onMouseDrag(), so a bin can judge a
    // piece even when it was too far below for its lid to open.
    auto hit = kit::rayBelow(gameObject(), std::numeric_limits<float>::infinity());
    if (!hit || !hit->gameObject) {
        transform().setPosition(initPos);
        transform().setRotation(initrot);
        return;
    }
    Container* bin =
        hit->gameObject->tag == "dustbin" ? hit->gameObject->getComponentInParent<Container>() : nullptr;
    if (!bin) {
        transform().setPosition(initPos);
        return;
    }
    const engine::Vector3 at = hit->gameObject->transform().position();
    transform().setPosition(engine::Vector3(at.x, initPos.y, at.z));
    GarbageInOut* game = GarbageInOut::Instance();
    // A piece without a Container counts as wrong. Either call may spawn the next piece before
    // this one is destroyed.
    if (thisObject && thisObject->ID == bin->ID)
        game->setScore(game->getScore() + 1);
    else
        game->setLife(game->getLife() - 1);
    if (curruntDustBin) playLid(curruntDustBin->animators.get(), "DustBinLidClose");
    world().destroy(gameObject());
}

void Dragger::declare(engine::TypeBuilder<Dragger>& t) {
    t.field("screenPoint", &Dragger::screenPoint)
        .field("offset", &Dragger::offset)
        .field("pos1", &Dragger::pos1)
        .field("initPos", &Dragger::initPos)
        .field("initrot", &Dragger::initrot)
        .field("curruntDustBin", &Dragger::curruntDustBin)
        .field("thisObject", &Dragger::thisObject);
}

// ---- the learn scene ----

void Learn_GarbageInOut::update() {
    auto hit = kit::pointerRay();
    if (!hit || !hit->gameObject) return;
    auto* piece = hit->gameObject->getComponentInParent<Container>();
    if (!piece) return;
    const auto shown = static_cast<size_t>(temp);
    const auto next = static_cast<size_t>(piece->ID);
    // The old bin is hidden before the new one shows: when both are the same bin, the reverse
    // order would leave it hidden.
    if (shown < dustbin.size() && dustbin[shown]) dustbin[shown]->setActive(false);
    temp = piece->ID;
    // The kind is the index, so dustbin needs the biodegradable bin at 0 and the other at 1.
    if (next < dustbin.size() && dustbin[next])
        dustbin[next]->setActive(true);
    else
        engine::log::error(describe() + ": dustbin has no bin for kind " + std::to_string(next));
    if (text) text->text = piece->ID == GarbageType::NonBioDegradabe ? kNonBiodegradable : kBiodegradable;
}

void Learn_GarbageInOut::declare(engine::TypeBuilder<Learn_GarbageInOut>& t) {
    t.field("text", &Learn_GarbageInOut::text)
        .field("dustbin", &Learn_GarbageInOut::dustbin)
        .field("temp", &Learn_GarbageInOut::temp);
}

}  // namespace Class6::GarbageInAndOut

void registerGarbageSorting(engine::Registry& r) {
    using namespace Class6::GarbageInAndOut;
    r.add<Container>("Class6.GarbageInAndOut.Container");
    r.add<GarbageInOut>("Class6.GarbageInAndOut.GarbageInOut");
    r.add<Dragger>("Class6.GarbageInAndOut.Dragger");
    r.add<Learn_GarbageInOut>("Class6.GarbageInAndOut.Learn_GarbageInOut");
}
