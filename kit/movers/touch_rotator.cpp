/*
 * Reads the touches each frame and turns the object while a single finger moves mostly up or down,
 * with optional logging chosen at compile time.
 */
#include "kit/movers/touch_rotator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace kit {

template <bool logs, bool namesItself>
void TouchRotator<logs, namesItself>::start() {
    if constexpr (namesItself) engine::log::info(gameObject().name);
}

template <bool logs, bool namesItself>
void TouchRotator<logs, namesItself>::update() {
    const auto& touches = engine::input().touches();
    // A second finger stops the turning.
    if (touches.size() != 1) return;
    const engine::Touch& touch = touches[0];
    if constexpr (logs) engine::log::info("Touching at: " + touch.position.toString());
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if constexpr (logs) engine::log::info("Touch phase began at: " + touch.position.toString());
            break;
        case engine::TouchPhase::Moved: {
            const engine::Vector2 d = touch.deltaPosition;
            // With the default rate, a delta of (3, -10) turns by 5 about the world's up axis,
            // while (10, 3) or an exact diagonal does nothing.
            if (std::fabs(d.y) > std::fabs(d.x))
                transform().rotate(engine::Vector3::up(), -d.y * rotationRate, engine::Space::World);
            break;
        }
        case engine::TouchPhase::Ended:
            if constexpr (logs) engine::log::info("Touch phase Ended");
            break;
        default:
            break;
    }
}

// These match the three aliases in the header; another combination needs its own line here.
template class TouchRotator<true, false>;
template class TouchRotator<true, true>;
template class TouchRotator<false, false>;

}  // namespace kit
