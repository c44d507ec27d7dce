#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace geometry {

// The shape kinds of grades 6 and 8: six angles, five quadrilaterals, six triangles, five
// regular polygons, numbered from 0.
enum class UES {
    Angle_Right,
    Angle_Straight,
    Angle_Complete,
    Angle_Acute,
    Angle_Obtuse,
    Angle_Reflex,
    Quad_Square,
    Quad_Rectangle,
    Quad_Rhombus,
    Quad_Trapezium,
    Quad_Parallelogram,
    Tri_Scalene,
    Tri_Isoceles,
    Tri_Equilateral,
    Tri_Acute,
    Tri_Right,
    Tri_Obtuse,
    Poly_Triangle,
    Poly_Quadrilateral,
    Poly_Pentagon,
    Poly_Hexagon,
    Poly_Octagon,
};
inline constexpr int kUesCount = 22;

// The exact name of a kind, as the buttons pass it; empty for a value outside the enum.
std::string_view uesName(int value);
// The kind of an exact, case-sensitive name; nothing for any other text.
std::optional<UES> uesFromName(std::string_view name);

}  // namespace geometry

namespace Class6 {
using geometry::UES;
}
namespace Class8 {
using geometry::UES;
}

namespace Class9::Quardrilaterals {
// Grade 9's kinds: the shapes without the angles, then "NULL" (no shape).
enum class QUADS {
    _Quad_Square,
    _Quad_Rectangle,
    _Quad_Rhombus,
    _Quad_Trapezium,
    _Quad_Parallelogram,
    _Tri_Scalene,
    _Tri_Isoceles,
    _Tri_Equilateral,
    _Tri_Acute,
    _Tri_Right,
    _Tri_Obtuse,
    _Poly_Triangle,
    _Poly_Quadrilateral,
    _Poly_Pentagon,
    _Poly_Hexagon,
    _Poly_Octagon,
    NULL_,
};
inline constexpr int kQuadsShapes = 16;
}  // namespace Class9::Quardrilaterals

namespace engine {
template <>
struct EnumNames<geometry::UES> {
    static std::span<const EnumName<geometry::UES>> names();
};
template <>
struct EnumNames<Class9::Quardrilaterals::QUADS> {
    static std::span<const EnumName<Class9::Quardrilaterals::QUADS>> names();
};
}  // namespace engine
