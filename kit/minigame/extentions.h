#pragma once

#include "engine/core/transform.h"

namespace Class9::Parallel {

struct Extentions {
    // World position and rotation to zero, local scale to one.
    static void ResetTransformation(engine::Transform& transform);
};

}  // namespace Class9::Parallel
