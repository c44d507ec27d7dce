/*
 * Holds the learn panel shared by two classes, written as a template whose base calls down into
 * the derived type without virtual functions. A button's text is looked up as a kind, the kind's
 * number picks the definition to display, and the same number is then handed to the derived panel,
 * which draws the example. The figures stay hidden from awake until a first click.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_check.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/common/polygon_creator.h"
#include "maths/geometry/common/shape_definitions.h"
#include "maths/geometry/shape_game/angle_creator.h"

namespace geometry {

// The learn panel's common part: a kind's button shows its definition and an example. `Self`
// supplies hideFigures(), showFigures() and afterChoice(int).
template <class Self, class Poly, bool Apostrophe>
class UESLearnBody : public engine::Behaviour {
  public:
    UES playerChoice = UES::Angle_Right;
    engine::Ref<engine::Text> DiscriptionHolder;
    // Indexed by the kind's number, so the order of the texts must follow the order of UES. The
    // template flag is passed on to choose between the variants of the default texts.
    std::vector<std::string> DiscriptionText = uesDefinitions(Apostrophe);
    engine::Ref<Poly> poly;

    void awake() override { self().hideFigures(); }

    void ButtonClick(std::string playerInput) {
        const auto kind = uesFromName(playerInput);
        // An unknown name shows the figures but leaves playerChoice and the displayed definition
        // as they were.
        if (!kind) {
            engine::log::error("Not supposed to reach here");
            self().showFigures();
            return;
        }
        playerChoice = *kind;
        const size_t v = static_cast<size_t>(*kind);
        if (engine::fieldSet(*this, DiscriptionHolder, "DiscriptionHolder")) {
            if (v < DiscriptionText.size())
                DiscriptionHolder->setText(DiscriptionText[v]);
            else
                engine::log::error(describe() + ": field DiscriptionText has no text " + std::to_string(v));
        }
        // Runs even when the text holder or the text is absent, so the example figure does not
        // depend on the definition.
        self().afterChoice(static_cast<int>(v));
    }

  protected:
    // The cast holds only while Self is the very class that derives from this base, as in UESLearn
    // deriving from UESLearnBody<UESLearn, ...>.
    Self& self() { return static_cast<Self&>(*this); }
    void showObject(const engine::Ref<engine::GameObject>& o, bool visible) {
        if (o) o->setActive(visible);
    }
    // Called from each derived declare, which then adds its own fields. NextStep is taken from
    // Self, since the base has none.
    static void declareBody(engine::TypeBuilder<Self>& t) {
        t.field("DiscriptionHolder", &Self::DiscriptionHolder)
            .field("DiscriptionText", &Self::DiscriptionText)
            .field("poly", &Self::poly)
            .op("ButtonClick", &Self::ButtonClick)
            .op("NextStep", &Self::NextStep);
    }
};

}  // namespace geometry

namespace Class6 {
class UESLearn : public geometry::UESLearnBody<UESLearn, PolygonCreator, true> {
  public:
    engine::Ref<AngleCreator> angle;

    void NextStep(int choice);
    void hideFigures();
    void showFigures();
    void afterChoice(int choice) { NextStep(choice); }
    static void declare(engine::TypeBuilder<UESLearn>& t);
};
}  // namespace Class6

namespace Class8 {
class UESLearn : public geometry::UESLearnBody<UESLearn, PolygonCreator, false> {
  public:
    std::vector<engine::Color> colorList;

    void NextStep(int choice);
    void SetColor(int choice);
    void hideFigures();
    void showFigures();
    void afterChoice(int choice) {
        NextStep(choice);
        SetColor(choice);
    }
    static void declare(engine::TypeBuilder<UESLearn>& t);
};
}  // namespace Class8
