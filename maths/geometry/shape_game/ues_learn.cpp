#include "maths/geometry/shape_game/ues_learn.h"

#include "engine/render/renderer.h"

namespace geometry {

std::vector<std::string> uesDefinitions(bool withApostrophe) {
    const std::string d = withApostrophe ? "'" : "";
    const std::string hands = "Angle between the red hand and the blue hand is ";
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

namespace Class6 {

void UESLearn::hideFigures() {
    if (angle) angle->gameObject().setActive(false);
    if (poly) poly->gameObject().setActive(false);
}

void UESLearn::showFigures() {
    if (geometry::present(*this, angle, "angle")) angle->gameObject().setActive(true);
    if (geometry::present(*this, poly, "poly")) poly->gameObject().setActive(true);
}

void UESLearn::NextStep(int choice) {
    showFigures();
    if (choice >= 0 && choice <= 5) {
        if (angle) angle->GenerateAngle(choice);
        if (poly) poly->gameObject().setActive(false);
    } else if (choice >= 6 && choice <= 21) {
        if (poly) poly->GeneratePoly(choice);
        if (angle) angle->gameObject().setActive(false);
    }
}

void UESLearn::declare(engine::TypeBuilder<UESLearn>& t) {
    declareBody(t);
    t.field("angle", &UESLearn::angle);
}

}  // namespace Class6

namespace Class8 {

void UESLearn::hideFigures() {
    if (poly) poly->gameObject().setActive(false);
}

void UESLearn::showFigures() {
    if (geometry::present(*this, poly, "poly")) poly->gameObject().setActive(true);
}

void UESLearn::NextStep(int choice) {
    showFigures();
    if (choice >= 6 && choice <= 21 && poly) poly->GeneratePoly(choice);
}

void UESLearn::SetColor(int choice) {
    if (!poly) return;
    auto* renderer = poly->gameObject().getComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::log::error(describe() + ": the object of poly has no mesh renderer");
        return;
    }
    if (choice < 0 || static_cast<size_t>(choice) >= colorList.size()) {
        engine::log::error(describe() + ": field colorList has no colour " + std::to_string(choice));
        return;
    }
    renderer->material().color = colorList[static_cast<size_t>(choice)];
}

void UESLearn::declare(engine::TypeBuilder<UESLearn>& t) {
    declareBody(t);
    t.field("colorList", &UESLearn::colorList).op("SetColor", &UESLearn::SetColor);
}

}  // namespace Class8
