#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector2.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/tracking_gate/tracking_gate.h"

namespace Class9 {

// Whole coefficients of a x + b y = C with one whole point (A / a, B / b) inside -10..10.
struct TwoPointEquation {
    int A = 0, B = 0, C = 0, a = 1, b = 1;
    // The text the student reads: "3x + 5y = -7".
    std::string text() const;
};
// The draw of the game: A and B in -40..40, then coefficients 1..10 until both quotients are whole
// and inside the sliders' range, with A and B drawn again from the 500th try on.
TwoPointEquation drawTwoPointEquation();

// Two points on a coordinate grid picked with an x and a y slider; two different points of the
// equation draw their line. No end and no result: score and lives are kept, never shown.
class c_M94_Manager : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> xAxisSlider;
    engine::Ref<engine::Slider> yAxisSlider;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> resultPanel;
    std::vector<engine::Ref<engine::GameObject>> xAxisPoints;
    std::vector<engine::Ref<engine::GameObject>> yAxisPoints;
    int32_t setCount = -1;
    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;
    engine::Ref<engine::GameObject> xAxisObj;
    engine::Ref<engine::GameObject> yAxisObj;
    engine::Vector2 obj1val;
    engine::Vector2 obj2val;
    engine::Ref<engine::LineRenderer> line;
    bool isNormal = false;
    bool trackFlag = false;
    int32_t score = 0;
    int32_t lives = 5;
    int32_t A = 0, B = 0, C = 0;
    int32_t a = 0, b = 0;

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag) { gate_.onFound(flag); }
    void f_SliderValChange(int axis);
    void f_SetPoint();
    void ResetGame();
    void GenerateEquation();
    void ResetVals();
    engine::Vector2 GetTransPoint(engine::GameObject* setObj);
    void CheckFinal();
    engine::Step WinSequence();
    engine::Step LoseSequence();

    static void declare(engine::TypeBuilder<c_M94_Manager>& t);

  private:
    void showLine(bool visible);
    void showVerdict(const engine::Color& colour, const char* verdict);
    // The tick of `value` on one axis; null (with an error line) outside the list.
    engine::GameObject* tick(const std::vector<engine::Ref<engine::GameObject>>& points, const char* field,
                             int value) const;
    // Lifetime listening: the handler turns every renderer under the print back on when it is
    // found, so the line's own visibility is put back after it.
    kit::TrackingGate gate_;
    bool lineShown_ = false;
};

// The learn dialogue: two speech bubbles taking turns, typed a character at a time.
class LinearEquationLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> leftDialoge;
    engine::Ref<engine::GameObject> rightDialoge;
    engine::Ref<engine::GameObject> ThirdOption;
    std::vector<std::string> dialouge;
    engine::Ref<engine::Text> leftText;
    engine::Ref<engine::Text> rightText;
    int32_t count = 0;

    LinearEquationLearn();
    void start() override;
    void OnButtonClick();
    engine::Step Dialoge(int step, engine::Ref<engine::Text> text);

    static constexpr float kTypeSeconds = 0.01f;
    static void declare(engine::TypeBuilder<LinearEquationLearn>& t);

  private:
    engine::GameObject* nextButton();
    void setNextAnswering(bool answering);
    void type(int step, const engine::Ref<engine::Text>& text);
};

}  // namespace Class9
