/*
 * Runs the door-quiz room. A click on a door or table starts a timed walk to that object's first
 * child, and a door click also submits the number on that door. Triggers at the table and doors
 * stop the walk and set progress flags on the shared quiz object. If the answer is marked wrong,
 * the door trigger also sets off the monster, whose steps close in on the player and drag it away.
 * The components reach each other through static instances, which are null-checked before use.
 */
#include "kit/door_quiz/door_room.h"

#include <cstddef>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "kit/door_quiz/master_script.h"

namespace Class9 {

namespace {

// Not clamped: `t` above 1 goes past `b`, so the walk caps its factor before calling.
engine::Vector3 blend(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return a + (b - a) * t;
}

bool isPlayer(const engine::Collider& other) {
    return other.gameObject().compareTag("Player");
}

}  // namespace

// ---- CharacterMotion

void CharacterMotion::play(const char* state) {
    if (!Player) return;
    auto* animator = Player->getComponentInChildren<engine::Animator>();
    // update() asks for "Stand" on every idle frame, so a state that is already playing is left
    // alone.
    if (animator && !animator->isName(state)) animator->play(state);
}

void CharacterMotion::update() {
    engine::Transform& t = transform();
    if (movPlayer) {
        tempT += world().time().deltaTime();
        // Half the elapsed seconds, so a walk takes 2 s whatever the distance: 0.5 after one
        // second, capped at 1 from the second on. Reaching 1 does not clear `movPlayer`; the
        // triggers do that.
        const float f = tempT * 0.5f < 1.f ? tempT * 0.5f : 1.f;
        t.setPosition(blend(initPos, finalPos, f));
        engine::Vector3 facing = finalPos - t.position();
        facing.y = 0.f;
        // Height is dropped so the walker turns without tilting. Close to the goal there is no
        // usable direction, and the last rotation stays.
        if (facing.magnitude() > 1e-4f) t.setRotation(engine::Quaternion::lookRotation(facing));
    } else {
        play("Stand");
    }
    if (!world().input().getMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 m = world().input().mousePosition();
    auto hit = engine::raycast(camera->screenPointToRay({m.x, m.y, 0.f}));
    if (!hit || !hit->gameObject) return;
    engine::GameObject& target = *hit->gameObject;
    engine::log::info(target.name);
    for (int door = 1; door <= 4; ++door) {
        if (target.name != "Door" + std::to_string(door)) continue;
        if (!walkTo(target)) return;
        // Submitted as the walk starts, not on arrival. With no question asked, the walk goes
        // ahead and nothing is submitted.
        if (MasterScript* quiz = MasterScript::instance.get())
            if (const Questions1* row = quiz->asked()) quiz->SelectAnswer(row->choice(door));
        return;
    }
    if (target.compareTag("Table")) {
        walkTo(target);
        return;
    }
    // A click that hits anything else halts the walk where it is.
    movPlayer = false;
    play("Stand");
}

bool CharacterMotion::walkTo(engine::GameObject& target) {
    if (target.childCount() == 0) {
        engine::log::error(describe() + ": " + target.describe() +
                           " has no first child to walk to (finalPos)");
        return false;
    }
    // Takes effect a second later through Hold(), so the walk begins with the box collider in
    // whatever state it was in.
    EnableCollider();
    StartWalk();
    finalPos = target.child(0).transform().position();
    return true;
}

void CharacterMotion::StartWalk() {
    // Time and start point are both reset, so a click in mid-walk begins a fresh 2 s walk from the
    // current position.
    tempT = 0.f;
    movPlayer = true;
    initPos = transform().position();
    play("Walk");
}

void CharacterMotion::EnableCollider() {
    startStep(Hold());
}

engine::Step CharacterMotion::Hold() {
    co_await engine::seconds(1.f);
    if (auto* box = gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(true);
}

void CharacterMotion::declare(engine::TypeBuilder<CharacterMotion>& t) {
    t.field("Player", &CharacterMotion::Player)
        .field("initPos", &CharacterMotion::initPos)
        .field("finalPos", &CharacterMotion::finalPos)
        .field("tempT", &CharacterMotion::tempT)
        .field("movPlayer", &CharacterMotion::movPlayer)
        .op("StartWalk", &CharacterMotion::StartWalk)
        .op("EnableCollider", &CharacterMotion::EnableCollider);
}

// ---- CheckTrigger

void CheckTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    engine::log::info("Trigger Entered");
    if (auto* box = other.gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (CharacterMotion* walker = CharacterMotion::instance.get()) walker->movPlayer = false;
    if (MasterScript* quiz = MasterScript::instance.get()) quiz->isReachedTable = true;
}

void CheckTrigger::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    engine::log::info("Trigger Exited");
    if (MasterScript* quiz = MasterScript::instance.get()) quiz->isReachedTable = false;
}

// ---- DoorControl

void DoorControl::start() {
    if (Monster)
        Monster->setActive(false);
    else
        engine::reportUnsetField(*this, "Monster");
}

void DoorControl::setOpen(bool open) {
    if (doorAnim)
        doorAnim->setBool("open", open);
    else
        engine::reportUnsetField(*this, "doorAnim");
}

void DoorControl::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    setOpen(true);
    if (CharacterMotion* walker = CharacterMotion::instance.get()) walker->movPlayer = false;
    MasterScript* quiz = MasterScript::instance.get();
    if (!quiz) return;
    quiz->isReachedTable = false;
    quiz->isReachedDoor = true;
    // The monster part below is for a wrong answer only; otherwise the door just opens and the
    // flags are set.
    if (!quiz->isAnswerWrong) return;
    if (Monster) Monster->setActive(true);
    // Only raises a flag: KillPlayer::update() starts the sequence and clears it.
    if (KillPlayer* monster = KillPlayer::instance.get()) monster->triggerKill = true;
}

void DoorControl::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    setOpen(false);
    if (MasterScript* quiz = MasterScript::instance.get()) quiz->isCrossedDoor = true;
}

// ---- KillPlayer

engine::Animator* KillPlayer::modelAnimator() {
    engine::Animator* a =
        gameObject().childCount() > 0 ? gameObject().child(0).getComponent<engine::Animator>() : nullptr;
    // Called on every frame, so `warned_` limits the missing animator to one log line.
    if (!a && !warned_) {
        engine::log::error(describe() +
                           ": the first child (the model) has no animator (flag \"killPlayer\")");
        warned_ = true;
    }
    return a;
}

void KillPlayer::update() {
    if (triggerKill) {
        startStep(HoldMonster());
        triggerKill = false;
    } else if (gameObject().childCount() > 0) {
        if (auto* a = modelAnimator()) a->setBool("killPlayer", false);
    }
    if (dragBack) {
        startStep(HoldToDrag());
        dragBack = false;
    }
}

engine::Step KillPlayer::HoldMonster() {
    co_await engine::seconds(3.f);
    // Tested after the wait, since the objects may have changed during those three seconds.
    if (!Player || Player->childCount() == 0 || gameObject().childCount() == 0) {
        engine::log::error(describe() +
                           ": field Player (with its first child) or the monster's model is missing");
        co_return;
    }
    // From 0, `tempTime` grows by 0.7 a second and passes 1 after about 1.43 s. HoldToDrag()
    // writes the same field after its 1.5 s wait, so changing either duration can make the two
    // overlap.
    while (tempTime <= 1.f) {
        tempTime += 0.7f * world().time().deltaTime();
        const float f = tempTime * 0.7f;
        engine::Transform& t = transform();
        const engine::Vector3 body = Player->child(0).transform().position();
        // Closes in on the player's body in y and z while keeping the monster's own x.
        t.setPosition(blend(t.position(), {t.position().x, body.y, body.z}, f));
        engine::Transform& model = gameObject().child(0).transform();
        const engine::Quaternion now = model.rotation();
        model.setRotation(engine::Quaternion::lerp(now, engine::Quaternion::euler(now.x, rotAngle, now.z),
                                                   f < 1.f ? f : 1.f));
        if (auto* a = modelAnimator()) a->setBool("killPlayer", true);
        // Set on each pass, so update() starts a HoldToDrag() for each; every one makes a single
        // small move, and together they form the drag.
        dragBack = true;
        co_await engine::nextFrame();
    }
    // As a child of this object, the player is carried along by later drag moves.
    Player->setParent(&gameObject(), true);
}

engine::Step KillPlayer::HoldToDrag() {
    co_await engine::seconds(1.5f);
    if (!Hell) {
        engine::reportUnsetField(*this, "Hell");
        co_return;
    }
    // The frame time serves as the blend factor: 0.02 s covers 2% of the distance left to `Hell`.
    tempTime = world().time().deltaTime();
    transform().setPosition(blend(transform().position(), Hell->transform().position(), tempTime));
}

void KillPlayer::declare(engine::TypeBuilder<KillPlayer>& t) {
    t.field("triggerKill", &KillPlayer::triggerKill)
        .field("dragBack", &KillPlayer::dragBack)
        .field("Player", &KillPlayer::Player)
        .field("Hell", &KillPlayer::Hell)
        .field("tempTime", &KillPlayer::tempTime)
        .field("rotAngle", &KillPlayer::rotAngle);
}

// ---- QuestionSpawner

void QuestionSpawner::spawnquestion() {
    if (index < 0 || static_cast<std::size_t>(index) >= questions.size()) {
        engine::log::error(describe() + ": field questions has no row " + std::to_string(index));
        return;
    }
    const Questions& row = questions[static_cast<std::size_t>(index)];
    // A row without a model still shows its question text.
    if (row.Model) {
        engine::GameObject& copy = world().instantiate(*row.Model);
        copy.transform().setPosition(transform().position());
        // The copy takes the spawner's position but not its rotation.
        copy.transform().setRotation(engine::Quaternion::identity());
    }
    if (questiontext) questiontext->setText(row.question);
}

}  // namespace Class9
