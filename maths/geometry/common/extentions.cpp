/*
 * Finds the shape kind whose name equals a text exactly, including case, and copies a vector with
 * its z replaced.
 */
#include "maths/geometry/common/extentions.h"

namespace Class9::Quardrilaterals {

QUADS Extentions::ToUES(const std::string& enumValue) {
    for (const auto& e : engine::EnumNames<QUADS>::names())
        if (e.value != QUADS::NULL_ && enumValue == e.name) return e.value;
    return QUADS::NULL_;
}

engine::Vector3 Extentions::ResetPlane(engine::Vector3 val, float valueZ) {
    return {val.x, val.y, valueZ};
}

}  // namespace Class9::Quardrilaterals
