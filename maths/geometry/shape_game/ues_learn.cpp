/*
 * Supplies the figure handling that the shared learn panel calls once a button has been matched to
 * a kind. The kind's number decides which figure is drawn: 0 to 5 go to the angle, 6 to 21 to the
 * polygon. Class6 has both figures and swaps between them, while Class8 has only the polygon and
 * colours it as well.
 */
#include "maths/geometry/shape_game/ues_learn.h"

#include "engine/render/renderer.h"

namespace Class6 {

// Tests the references quietly, whereas showFigures goes through fieldSet with the field's name.
void UESLearn::hideFigures() {
    if (angle) angle->gameObject().setActive(false);
    if (poly) poly->gameObject().setActive(false);
}

void UESLearn::showFigures() {
    if (engine::fieldSet(*this, angle, "angle")) angle->gameObject().setActive(true);
    if (engine::fieldSet(*this, poly, "poly")) poly->gameObject().setActive(true);
}

void UESLearn::NextStep(int choice) {
    // Both figures are switched on first, then the one not wanted is switched off. Kind 3 thus
    // leaves only the angle visible, kind 8 only the polygon.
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
    if (engine::fieldSet(*this, poly, "poly")) poly->gameObject().setActive(true);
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
    // The list is indexed by the kind's own number, not by its place among the polygons, so kind 6
    // takes the seventh colour.
    renderer->material().color = colorList[static_cast<size_t>(choice)];
}

void UESLearn::declare(engine::TypeBuilder<UESLearn>& t) {
    declareBody(t);
    t.field("colorList", &UESLearn::colorList).op("SetColor", &UESLearn::SetColor);
}

}  // namespace Class8
