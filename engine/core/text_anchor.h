#pragma once

#include <span>

#include "engine/core/registry.h"

namespace engine {

// Where text (or laid-out children) sits in its box: rows upper, middle, lower; columns left,
// centre, right. 3D text, UI text, layout groups and the window's text layout share it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static std::span<const EnumName<TextAnchor>> names();
};

}  // namespace engine
