/*
 * Runs a counting game: a question is drawn, ships are spawned to wander, and each tapped ship is
 * sent to the next parking slot until the student checks the count. InverseManager builds the
 * round in Init, which start reaches through the Begin step, after a wait when isAR is set. Its
 * update then glides the tapped ship and reads the next tap, while each ShipController moves
 * itself. The two share isStay: pick sets it, and the ship's own update stops wandering on it. The
 * check compares the number of tapped ships with the drawn answer.
 */
#include "maths/numbers/proportion_ships/proportion_ships.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/pointer/pointer_ray.h"
#include "maths/numbers/common/panels.h"

namespace Class8 {

namespace {

// Bumps and taps both recognise ships by this tag, so the ship template must carry it.
constexpr const char* kShipTag = "Player";
constexpr const char* kBorderTag = "Border";
constexpr const char* kWalk = "walk";

// An object without an Animator is left alone.
void setWalk(engine::GameObject& o, bool walking) {
    if (auto* animator = o.getComponent<engine::Animator>()) animator->setBool(kWalk, walking);
}

// The UI text of `o`'s first child, when both exist.
engine::Text* firstChildText(engine::GameObject* o) {
    if (!o || o->childCount() == 0) return nullptr;
    return o->child(0).getComponent<engine::Text>();
}

}  // namespace

void QuestionAns::declare(engine::RecordBuilder<QuestionAns>& r) {
    r.field("question", &QuestionAns::question).field("answer", &QuestionAns::answer);
}

// ---- ship ----

std::int32_t ShipController::randomSign() const {
    // An empty num keeps the direction instead of indexing into nothing. The upper bound of range
    // is exclusive, so the default {1, -1} gives index 0 or 1.
    if (num.empty()) return 1;
    return num[static_cast<size_t>(engine::random().range(0, static_cast<int>(num.size())))];
}

// The sign is multiplied in, not assigned: a drawn 1 keeps the heading and -1 reverses it. Any
// other entry in num would also scale the ship's speed, and the scaling would build up with each
// bump.
void ShipController::randomXDirection() {
    xDir *= randomSign();
}

void ShipController::randomZDirection() {
    zDir *= randomSign();
}

void ShipController::start() {
    // The height has to be recorded before the first update, because keepOnPlane pulls the ship
    // back to it every frame.
    plane_ = transform().position().y;
    randomXDirection();
    randomZDirection();
    setWalk(gameObject(), true);
}

void ShipController::update() {
    // Runs ahead of the isStay test so that parked ships are levelled and stripped of velocity
    // too.
    keepOnPlane();
    if (isStay) return;
    const float step = speed * world().time().deltaTime();
    engine::Transform& t = transform();
    // Both moves follow the ship's own axes, so the turn below bends the path into a curve. At
    // speed 4 and a frame of 0.02 s, each axis covers 0.08.
    t.translate(engine::Vector3(static_cast<float>(xDir) * step, 0.f, 0.f), engine::Space::Self);
    t.translate(engine::Vector3(0.f, 0.f, static_cast<float>(zDir) * step), engine::Space::Self);
    // Per frame, as the ships have always turned: a slower screen turns them slower.
    t.rotate(engine::Vector3(0.f, speed / 8.f, 0.f), engine::Space::Self);
}

void ShipController::keepOnPlane() {
    auto* body = gameObject().getComponent<engine::Rigidbody>();
    if (!body) return;
    // Ships made on one spot push each other out along any axis: the sea keeps them level, and a
    // parked ship moves only by its glide.
    engine::Vector3 v = body->velocity();
    v.y = 0.f;
    body->setVelocity(isStay ? engine::Vector3() : v);
    engine::Vector3 p = transform().position();
    if (p.y != plane_) {
        p.y = plane_;
        transform().setPosition(p);
    }
}

void ShipController::onCollisionEnter(engine::Collision& collision) {
    if (!collision.gameObject) return;
    if (!collision.gameObject->compareTag(kShipTag) && !collision.gameObject->compareTag(kBorderTag)) return;
    // The axes are drawn separately, so with the default num about one bump in four changes
    // neither sign.
    randomXDirection();
    randomZDirection();
}

void ShipController::declare(engine::TypeBuilder<ShipController>& t) {
    t.field("isStay", &ShipController::isStay)
        .field("speed", &ShipController::speed)
        .field("num", &ShipController::num)
        .field("xDir", &ShipController::xDir)
        .field("zDir", &ShipController::zDir)
        .field("yRot", &ShipController::yRot)
        .op("randomXDirection", &ShipController::randomXDirection)
        .op("randomZDirection", &ShipController::randomZDirection);
}

// ---- manager ----

void InverseManager::awake() {
    // Serves first as the fallback spawn point and is then moved along by stayPosition as it lays
    // out the slots.
    position = transform().position();
    targetWait_.listen(trackFound);
}

void InverseManager::start() {
    startStep(Begin());
}

engine::Step InverseManager::Begin() {
    // With isAR set, nothing is built until the target is found; built_ stays false meanwhile and
    // pick ignores taps.
    if (isAR) co_await targetWait_.untilFound();
    Init();
}

// The order matters: the number of ships depends on the drawn answer, and stayPosition shifts
// position, which findShipPosition may still need. built_ comes last because it opens the round to
// taps.
void InverseManager::Init() {
    QuestionGenrate();
    genrateShips();
    stayPosition();
    built_ = true;
}

const QuestionAns* InverseManager::row() const {
    if (randQues < 0 || static_cast<size_t>(randQues) >= question.size()) return nullptr;
    return &question[static_cast<size_t>(randQues)];
}

void InverseManager::QuestionGenrate() {
    if (question.empty()) {
        engine::log::error(describe() + ": field question has no rows");
        // With -1, row() returns null and check judges every attempt wrong.
        randQues = -1;
        return;
    }
    randQues = engine::random().range(0, static_cast<int>(question.size()));
    if (engine::Text* text = firstChildText(tutPanel.get()))
        text->setText(question[static_cast<size_t>(randQues)].question);
    else
        engine::log::error(describe() + ": field tutPanel has no child with a text");
}

engine::Vector3 InverseManager::findShipPosition() {
    if (shipPosition.empty()) {
        engine::log::error(describe() + ": field shipPosition is empty");
        // Ships are still made, but all on the manager's own spot.
        return position;
    }
    // Points are drawn with repeats, so several ships can start on the same one.
    return shipPosition[static_cast<size_t>(
        engine::random().range(0, static_cast<int>(shipPosition.size())))];
}

void InverseManager::genrateShips() {
    const QuestionAns* r = row();
    // Draws 5 to 9 ships, enough for an answer up to 5. An answer of 7 could exceed a draw of 5,
    // so anything above 5 gets 10 ships, which also makes 10 the largest answer that can be
    // reached.
    totalShip = engine::random().range(5, 10);
    if (r && r->answer > 5) totalShip = 10;
    if (!engine::fieldSet(*this, ship, "ship")) return;
    for (int i = 0; i < totalShip; ++i) {
        engine::GameObject& copy =
            world().instantiate(*ship, findShipPosition(), ship->transform().rotation(), &gameObject());
        // Switched on explicitly, so the template itself may be inactive.
        copy.setActive(true);
    }
}

// Slots are stored column by column, three to a column. Index 4 is therefore column 1, slot 1, at
// x + 8 and z + 12 from the start.
void InverseManager::stayPosition() {
    shipStayPosition.clear();
    for (int column = 0; column < kColumns; ++column) {
        float z = position.z;
        for (int slot = 0; slot < kRows; ++slot) {
            shipStayPosition.emplace_back(position.x, position.y, z);
            z += kSlotStepZ;
        }
        position.z = transform().position().z;
        // The x offset is carried in position itself, which ends 32 past its start, so a second
        // call would lay the slots out from there.
        position.x += kColumnStepX;
    }
}

void InverseManager::update() {
    // The glide comes before pick, so a tapped ship takes its first step on the next frame.
    if (run && hitObject_ && hitObject_->compareTag(kShipTag) && count >= 0 &&
        static_cast<size_t>(count) < shipStayPosition.size()) {
        engine::GameObject& moving = *hitObject_;
        runShip(moving, moving.transform().position(), shipStayPosition[static_cast<size_t>(count)], kGlide);
    }
    pick();
}

void InverseManager::pick() {
    if (!built_ || !world().input().getMouseButtonDown(0)) return;
    auto found = kit::pointerRay();
    hit = found ? *found : engine::RaycastHit{};
    hitObject_ = engine::Ref<engine::GameObject>(hit.gameObject);
    if (!hit.gameObject || !hit.gameObject->compareTag(kShipTag)) return;
    auto* controller = hit.gameObject->getComponent<ShipController>();
    // A found print switches every collider under it back on: a parked ship stays parked.
    if (controller && controller->isStay) return;
    // count is the last slot taken and starts at -1, so the 1 is added before the cast, which
    // would turn a negative into a huge index. With twelve slots, a count of 11 gives 12 and the
    // tap is refused.
    if (static_cast<size_t>(count + 1) >= shipStayPosition.size()) {
        engine::log::warning(describe() + ": every parking slot is taken");
        return;
    }
    // The ship counts from the tap, not from its arrival: check reads the size of this list.
    ships.emplace_back(hit.gameObject);
    // Stops the ship's own wandering, which would otherwise pull against the glide.
    if (controller) controller->isStay = true;
    if (auto* capsule = hit.gameObject->getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
    setWalk(*hit.gameObject, false);
    run = true;
    // Now the index of this ship's slot, which update uses as the target of the glide.
    count += 1;
}

void InverseManager::runShip(engine::GameObject& obj, const engine::Vector3& startPos,
                             const engine::Vector3& endPos, float time) {
    if (startPos.x == endPos.x) {
        run = false;
        return;
    }
    // startPos is where the ship is now, not where the glide began, so each frame covers a tenth
    // of what is left: from 10 away it moves 1, then 0.9, slowing as it nears the slot.
    obj.transform().setPosition(engine::Vector3::lerp(startPos, endPos, time));
}

void InverseManager::check() {
    const QuestionAns* r = row();
    // The match is exact: one ship too many is as wrong as one too few.
    const bool right = r && static_cast<std::int32_t>(ships.size()) == r->answer;
    // A missing panel is passed over here and tested again below, so the verdict goes out either
    // way.
    if (engine::GameObject* panel = resultPanel.get()) {
        if (engine::Text* text = panel->childCount() > 0 ? firstChildText(&panel->child(0)) : nullptr)
            text->setText(right ? "Nice Job" : "OOps!! Try Again");
        else
            engine::log::error(describe() + ": field resultPanel has no text under its first child");
    }
    verdicts_.verdict(right);
    if (engine::fieldSet(*this, resultPanel, "resultPanel")) resultPanel->setActive(true);
}

void InverseManager::restart() {
    verdicts_.round().reload();
}

void InverseManager::tutorialPanel() {
    if (engine::fieldSet(*this, tutPanel, "tutPanel")) {
        if (auto* animator = tutPanel->getComponent<engine::Animator>())
            animator->play("tutorialPanel");
        else
            engine::log::error(describe() + ": field tutPanel has no Animator");
    }
    // Handled apart from tutPanel, so a fault there does not keep the message from showing.
    if (engine::fieldSet(*this, messagePanel, "messagePanel")) messagePanel->setActive(true);
}

void InverseManager::declare(engine::TypeBuilder<InverseManager>& t) {
    t.field("ship", &InverseManager::ship)
        .field("tutPanel", &InverseManager::tutPanel)
        .field("resultPanel", &InverseManager::resultPanel)
        .field("messagePanel", &InverseManager::messagePanel)
        .field("shipPosition", &InverseManager::shipPosition)
        .field("shipStayPosition", &InverseManager::shipStayPosition)
        .field("question", &InverseManager::question)
        .field("ships", &InverseManager::ships)
        .field("totalShip", &InverseManager::totalShip)
        .field("position", &InverseManager::position)
        .field("run", &InverseManager::run)
        .field("trackFound", &InverseManager::trackFound)
        .field("isAR", &InverseManager::isAR)
        .field("count", &InverseManager::count)
        .field("randQues", &InverseManager::randQues)
        .op("TrackFound", &InverseManager::TrackFound)
        .op("check", &InverseManager::check)
        .op("restart", &InverseManager::restart)
        .op("tutorialPanel", &InverseManager::tutorialPanel);
}

// ---- learn spot ----

void InverseLearn::onMouseDown() {
    if (engine::fieldSet(*this, messagePanel, "messagePanel")) messagePanel->setActive(true);
}

// Only leaving the spot hides the panel; letting the button go while still over it does not.
void InverseLearn::onMouseExit() {
    if (messagePanel) messagePanel->setActive(false);
}

void InverseLearn::declare(engine::TypeBuilder<InverseLearn>& t) {
    t.field("messagePanel", &InverseLearn::messagePanel);
}

}  // namespace Class8
