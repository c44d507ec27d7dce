#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"

// The kit's showcase pages: small listeners that put what the kit reports on screen.
namespace kit::showcase {

// Writes a text into a UI text or a 3D text on the object; false when it has neither.
bool setLabel(const engine::Ref<engine::GameObject>& label, const std::string& text);

// Shows the tracking gate's last value.
class GateLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> label;
    void awake() override;
    void onTrackFound(bool found);
    static void declare(engine::TypeBuilder<GateLabel>& t);
};

// Shows the values a slider on `slider` reports: while dragged and at release.
class SliderLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::GameObject> label;
    std::string caption;
    void start() override;
    void onValue(float v);
    void onWhole(int v);
    void onEnd(float v);
    void onEndWhole(int v);
    static void declare(engine::TypeBuilder<SliderLabel>& t);

  private:
    void show();
    std::string value_ = "-";
    std::string released_;
};

// Shows a grade 7 angle slider's value on three digit places, without leading zeros.
class AngleDigits : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::GameObject> hundreds;
    engine::Ref<engine::GameObject> tens;
    engine::Ref<engine::GameObject> units;
    void start() override;
    void showAngle(int angle);
    static void declare(engine::TypeBuilder<AngleDigits>& t);
};

// Prints the 3D text samples before the first frame: a number in degrees and a negative one
// (grade 6), a word (grade 8) and a two-line formula with a raised digit (grade 9).
class TextSamples : public engine::Behaviour {
  public:
    float number = 12.5f;
    float negative = -3.f;
    std::string word = "Orbit";
    std::string formula = "x2!+y=9%(a+b)";
    engine::Vector3 numberAt;
    engine::Vector3 negativeAt;
    engine::Vector3 wordAt;
    engine::Vector3 formulaAt;
    float scale = 10.f;
    void start() override;
    static void declare(engine::TypeBuilder<TextSamples>& t);
};

}  // namespace kit::showcase
