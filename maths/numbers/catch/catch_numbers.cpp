/*
 * Moves the falling numbers and the catcher. A number stays hidden between falls: a release places
 * and shows it, then the fall step lowers it each frame and hides it past the floor, which frees
 * it for another release. The print flag writes found and lost into a bool the owner holds, and
 * the catcher ignores drags until a press has succeeded.
 */
#include "maths/numbers/catch/catch_numbers.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace numbers {

bool pastFloor(float height, const CatchRules& rules) {
    // With the default floor of -5.75, a number at exactly -5.75 is past it only when floorCounts
    // is set.
    return rules.floorCounts ? height <= rules.floor : height < rules.floor;
}

float drawReleaseX(const CatchRules& rules) {
    return engine::random().range(-rules.halfWidth, rules.halfWidth);
}

void parkNumber(engine::GameObject* number, const CatchRules& rules) {
    if (!number) return;
    number->setActive(false);
    number->transform().setPosition(engine::Vector3(drawReleaseX(rules), rules.top, 0.f));
}

bool releaseNumber(engine::GameObject* number, const CatchRules& rules) {
    if (!number || number->activeSelf()) return false;
    number->transform().setPosition(engine::Vector3(drawReleaseX(rules), rules.top, 0.f));
    number->setActive(true);
    return true;
}

bool fallStep(engine::GameObject& number, float speed, float deltaSeconds, bool moving,
              const CatchRules& rules) {
    engine::Transform& t = number.transform();
    if (moving) {
        const engine::Vector3 p = t.position();
        t.setPosition(engine::Vector3(p.x, p.y - speed * deltaSeconds, p.z));
    }
    // A number that is already hidden returns false, so one fall reports true at most once.
    if (!number.activeSelf() || !pastFloor(t.position().y, rules)) return false;
    number.setActive(false);
    return true;
}

void PrintFlag::listen(bool& flag) {
    // Only the address is kept, so the owner's bool must live as long as this flag can be called.
    // The callback below captures this object too, so it must stay at the same address after
    // listening.
    flag_ = &flag;
    gate_.changed = [this](bool found) {
        if (flag_) *flag_ = found;
    };
    // Listening starts by asking the tracker, so a print already in view sets the flag at once.
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, flag, false, true);
}

void PrintFlag::found(bool flag) {
    gate_.onFound(flag);
}

bool CatcherDrag::press(engine::GameObject& catcher, engine::Vector2 pointer) {
    drag_.rule.constraint = kit::DragConstraint::HoldAxes;
    drag_.rule.held[0] = false;
    drag_.rule.held[1] = true;
    drag_.rule.held[2] = true;
    if (!drag_.begin(catcher, pointer)) return false;
    catcher_ = engine::Ref<engine::GameObject>(&catcher);
    return true;
}

void CatcherDrag::drag(engine::Vector2 pointer) {
    if (!drag_.dragging() || !catcher_) return;
    const engine::Vector3 p = drag_.target(pointer);
    // A NaN x would slip through both clamp comparisons below and reach the transform.
    if (!std::isfinite(p.x)) return;
    engine::Transform& t = catcher_->transform();
    if (edge == CatcherEdge::Refuse) {
        if (p.x >= -halfWidth && p.x <= halfWidth) t.setPosition(p);
        return;
    }
    const float now = t.position().x;
    // The current position decides first: a catcher already outside the range does not move. With
    // halfWidth 8.5, a drag from 8 to 10 ends at 8.5, which still counts as inside, so it can be
    // dragged back; under Refuse it would stay at 8.
    if (now < -halfWidth || now > halfWidth) return;
    engine::Vector3 to = p;
    if (to.x <= -halfWidth) to.x = -halfWidth;
    if (to.x >= halfWidth) to.x = halfWidth;
    t.setPosition(to);
}

void CatcherDrag::release() {
    if (drag_.dragging()) drag_.end();
    catcher_ = engine::Ref<engine::GameObject>();
}

}  // namespace numbers
