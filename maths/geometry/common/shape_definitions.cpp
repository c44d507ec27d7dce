/*
 * Builds the list of definition sentences, one for each UES kind, in the order of that enum. The
 * list is put together anew on each call and returned by value, so a caller may change its copy
 * freely.
 */
#include "maths/geometry/common/shape_definitions.h"

namespace geometry {

std::vector<std::string> uesDefinitions(bool withApostrophe) {
    // Stands after the degree numbers in the first eight sentences only; the right-angled
    // triangle's "90 Degree" is the same in both variants.
    const std::string d = withApostrophe ? "'" : "";
    const std::string hands = "Angle between the red hand and the blue hand is ";
    // The position is the only link between a sentence and its kind: entry 6 is the square because
    // Quad_Square is 6. A sentence added or moved in the middle would shift the ones after it onto
    // wrong kinds, so change this list together with the enum.
    return {
        hands + "90" + d + " so it is a Right angle.",
        hands + "180" + d + " so it is a Straight angle.",
        hands + "360" + d + " so it is a Complete angle.",
        hands + "less then 90" + d + " so it is an Acute angle.",
        hands + "greater then 90" + d + " but less then 180" + d + " so it is an Obtuse angle.",
        hands + "greater then 180" + d + " but less then 360" + d + " so it is a Reflex angle.",
        "If every side is equal and every angle is 90" + d +
            " degree of a quadrilateral then it is a Square.",
        "If opposite sides are equal and every angle is 90" + d +
            " degree of a quadrilateral then it is a Rectangle.",
        "If every Side of a quadrilateral is equal in length then it is a Rhombus.",
        "If one pair of opposite sides of a quadrilateral are parallel then it is a Trapezium.",
        "If both pair of opposite sides of a quadrilateral are parallel then it is a Parallelogram.",
        "If every side of a triangle is unequal then it is a Scalene Triangle.",
        "If two sides of a triangle are equal in length then it is an Isoceles Triangle.",
        "If all three sides of a triangle are equal then it is an Equilateral Triangle.",
        "If all three angles of a triangle are acute angle then it is an Acute Angle Triangle.",
        "If any one angle of a triangle is 90 Degree then it is a Right Angles Triangle.",
        "If any one angle of a triangle is an obtuse angle then it is an Obtuse Angle Triangle.",
        "If a closed polygon have 3 sides then it is said to be a Triangle.",
        "If a closed polygon have 4 sides then it is said to be a Quadrilateral.",
        "If a closed polygon have 5 sides then it is said to be a Pentagon.",
        "if a closed polygon have 6 sides then it is said to be a Hexagon.",
        "If a closed polygon have 8 sides then it is said to be a Octagon.",
    };
}

}  // namespace geometry
