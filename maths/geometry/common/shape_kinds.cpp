/*
 * Holds the name tables of the two shape enums and converts UES kinds to and from text. The
 * lookups and the engine's EnumNames specialisations read the same constant arrays, so a name
 * changed here changes for both.
 */
#include "maths/geometry/common/shape_kinds.h"

#include <array>

namespace {

using Class9::Quardrilaterals::QUADS;
using geometry::UES;

// Rows must stay in enum order without gaps, because uesName uses the kind's number as the row
// index.
const std::array<engine::EnumName<UES>, geometry::kUesCount> kUes = {{
    {"Angle_Right", UES::Angle_Right},
    {"Angle_Straight", UES::Angle_Straight},
    {"Angle_Complete", UES::Angle_Complete},
    {"Angle_Acute", UES::Angle_Acute},
    {"Angle_Obtuse", UES::Angle_Obtuse},
    {"Angle_Reflex", UES::Angle_Reflex},
    {"Quad_Square", UES::Quad_Square},
    {"Quad_Rectangle", UES::Quad_Rectangle},
    {"Quad_Rhombus", UES::Quad_Rhombus},
    {"Quad_Trapezium", UES::Quad_Trapezium},
    {"Quad_Parallelogram", UES::Quad_Parallelogram},
    {"Tri_Scalene", UES::Tri_Scalene},
    {"Tri_Isoceles", UES::Tri_Isoceles},
    {"Tri_Equilateral", UES::Tri_Equilateral},
    {"Tri_Acute", UES::Tri_Acute},
    {"Tri_Right", UES::Tri_Right},
    {"Tri_Obtuse", UES::Tri_Obtuse},
    {"Poly_Triangle", UES::Poly_Triangle},
    {"Poly_Quadrilateral", UES::Poly_Quadrilateral},
    {"Poly_Pentagon", UES::Poly_Pentagon},
    {"Poly_Hexagon", UES::Poly_Hexagon},
    {"Poly_Octagon", UES::Poly_Octagon},
}};

// The last row's text differs from its enumerator, which needs the underscore because NULL is a
// standard macro.
const std::array<engine::EnumName<QUADS>, 17> kQuads = {{
    {"_Quad_Square", QUADS::_Quad_Square},
    {"_Quad_Rectangle", QUADS::_Quad_Rectangle},
    {"_Quad_Rhombus", QUADS::_Quad_Rhombus},
    {"_Quad_Trapezium", QUADS::_Quad_Trapezium},
    {"_Quad_Parallelogram", QUADS::_Quad_Parallelogram},
    {"_Tri_Scalene", QUADS::_Tri_Scalene},
    {"_Tri_Isoceles", QUADS::_Tri_Isoceles},
    {"_Tri_Equilateral", QUADS::_Tri_Equilateral},
    {"_Tri_Acute", QUADS::_Tri_Acute},
    {"_Tri_Right", QUADS::_Tri_Right},
    {"_Tri_Obtuse", QUADS::_Tri_Obtuse},
    {"_Poly_Triangle", QUADS::_Poly_Triangle},
    {"_Poly_Quadrilateral", QUADS::_Poly_Quadrilateral},
    {"_Poly_Pentagon", QUADS::_Poly_Pentagon},
    {"_Poly_Hexagon", QUADS::_Poly_Hexagon},
    {"_Poly_Octagon", QUADS::_Poly_Octagon},
    {"NULL", QUADS::NULL_},
}};

}  // namespace

namespace geometry {

// Takes a plain int, so the range is checked before indexing: 21 gives "Poly_Octagon", while 22
// and -1 give an empty view.
std::string_view uesName(int value) {
    if (value < 0 || value >= kUesCount) return {};
    return kUes[static_cast<size_t>(value)].name;
}

// Compares row by row and returns the stored value, so this direction does not depend on the row
// order.
std::optional<UES> uesFromName(std::string_view name) {
    for (const auto& e : kUes)
        if (name == e.name) return e.value;
    return std::nullopt;
}

}  // namespace geometry

namespace engine {
// The span refers to the static table and copies nothing.
std::span<const EnumName<geometry::UES>> EnumNames<geometry::UES>::names() {
    return kUes;
}
std::span<const EnumName<QUADS>> EnumNames<QUADS>::names() {
    return kQuads;
}
}  // namespace engine
