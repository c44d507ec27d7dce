#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "maths/geometry/common/shape_kinds.h"

namespace Class9::Quardrilaterals {

class Extentions {
  public:
    // The kind named exactly by a button's text; any other text gives NULL.
    static QUADS ToUES(const std::string& enumValue);
    static engine::Vector3 ResetPlane(engine::Vector3 val, float valueZ);
};

}  // namespace Class9::Quardrilaterals
