#pragma once

#include <optional>

#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace kit {

// The grab of a dragged handle: the pointer turned into a world point at the handle's screen
// depth, plus the offset between the handle and the pointer when it was pressed.
struct DragPoint {
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;

    // False (and nothing stored) without a main camera.
    bool press(const engine::Transform& handle);
    // The pointer's world point at the handle's current depth plus the grab offset.
    std::optional<engine::Vector3> drag(const engine::Transform& handle);
};

}  // namespace kit
