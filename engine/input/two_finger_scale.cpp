/*
 * Scales the object by how much the distance between two held fingers changed since the last
 * update. Each update stores the new distance and finger ids before deciding whether to scale, so
 * a frame that only measures still gives the next one its baseline.
 */
#include "engine/input/two_finger_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {
bool isDown(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}
}  // namespace

void TwoFingerScale::update() {
    const Touch* down[2] = {nullptr, nullptr};
    int count = 0;
    for (const Touch& t : world().input().touches()) {
        if (!isDown(t)) continue;
        if (count < 2) down[count] = &t;
        ++count;
    }
    if (count != 2) {
        measured_ = false;
        return;
    }
    const float distance = Vector2::distance(down[0]->position, down[1]->position);
    // Ids are compared in list order, so the same two fingers listed the other way round also
    // start a new measurement.
    const bool samePair = measured_ && fingers_[0] == down[0]->fingerId && fingers_[1] == down[1]->fingerId;
    const float previous = lastDistance_;
    measured_ = std::isfinite(distance) && distance >= kMinFingerDistance;
    lastDistance_ = distance;
    fingers_[0] = down[0]->fingerId;
    fingers_[1] = down[1]->fingerId;
    if (!samePair || !measured_) return;

    Vector3& scale = transform().localScale;
    const float current = scale.x;
    if (!std::isfinite(current) || current == 0.f) return;
    // min/max rather than std::clamp: scene data may give the bounds the wrong way round.
    const float wanted = std::min(std::max(current * distance / previous, minScale), maxScale);
    if (!std::isfinite(wanted)) return;
    scale = scale * (wanted / current);
}

void TwoFingerScale::declare(TypeBuilder<TwoFingerScale>& t) {
    t.field("minScale", &TwoFingerScale::minScale).field("maxScale", &TwoFingerScale::maxScale);
}

}  // namespace engine
