#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/button3d/button3d.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

// Fractional distillation (grade 8): the student taps HEAT to lift the column's lid, whose height
// is the temperature, and holds it in the check zone at each product's boiling point; the learn
// view explains the parts of the column.

namespace Class8 {

enum class OilName : int32_t {
    petrol = 0,
    asphalt = 1,
    diesel = 2,
    kerosene = 3,
    butane = 4,
    fuel_oil = 5,
    parrafin = 6,
    bitumen = 7,
    lpg = 8
};

struct Oil {
    OilName _OilName = OilName::petrol;
    std::string _OilString;
    int _BoilPoint = 0;

    static void declare(engine::RecordBuilder<Oil>& r);
};

// The products asked one after another, the verdicts and the tutorial.
class c_85_GameManager : public Singleton<c_85_GameManager> {
  public:
    std::vector<Oil> _Oils;
    int curruntQuestion = -1;
    int temperatrueErrorValue = 0;
    engine::Ref<engine::TextMesh> QuestionText;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::GameObject> WonPanel;
    engine::Ref<engine::GameObject> LoosePanel;
    engine::Ref<engine::GameObject> ArrowPointer;
    engine::Ref<engine::GameObject> TutorialPanel;
    engine::Ref<engine::Text> tutorialText;
    // Moved to the asked product's boiling point, in the lid's own height units: one zone in the
    // scene serves products that boil far apart.
    engine::Ref<engine::GameObject> checkZone;

    void start() override;

    void Next();
    void CheckAnswer(float temperature);
    void ResetGame();
    void TutorialButtonClick(int n);

    // The asked product, or null before the first and after the last.
    const Oil* asked() const;

    static void declare(engine::TypeBuilder<c_85_GameManager>& t);

  private:
    engine::Step nextAfter(float seconds);
    void placeCheckZone();

    kit::VerdictRounds<Analytics> rounds_;
};

// The lid: HEAT lifts it, it cools back by itself, and a stay in the check zone has it judged.
class c_85_LidHandler : public engine::Behaviour {
  public:
    // A lid height of 1 stands for this many degrees.
    static constexpr float kDegreesPerUnit = 400.f;

    float jumpDistance = 0.05f;
    engine::Ref<engine::GameObject> _Thermometer;
    engine::Ref<engine::TextMesh> temperatureText;
    engine::Ref<engine::GameObject> _Slider;
    float sliderFillTime = 2.f;
    float totalTravelTime = 20.f;
    float timeToGoUp = 20.f;

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void HeatButtonClick();
    void CheckForPosition();
    void ResetLid();

    // The lid's height in degrees, as the check takes it.
    float temperature() const { return transform().localPosition.y * kDegreesPerUnit; }
    // Degrees to the nearest whole number, halves to the even one, followed by "°C".
    static std::string temperatureLabel(float height);

    bool heating() const { return !heating_.done(); }
    bool cooling() const { return !cooling_.done(); }
    bool checking() const { return !progress_.done(); }

    static void declare(engine::TypeBuilder<c_85_LidHandler>& t);

  private:
    engine::Step heat();
    engine::Step cool();
    engine::Step fillBar();
    void showTemperature();
    void showBar(bool shown);

    engine::StepHandle heating_;
    engine::StepHandle cooling_;
    engine::StepHandle progress_;
};

struct Button3DRules {
    static constexpr auto press = kit::button3d::PressOn::Down;
    static constexpr auto highlight = kit::button3d::HighlightOn::EveryFrame;
};

// The HEAT button: blue at rest, yellow under the pointer, green when pressed, red while off.
class c_85_3DButton : public kit::button3d::Button3DBody<c_85_3DButton, Button3DRules> {
  public:
    engine::Color _Pressed = engine::Color(0.f, 1.f, 0.f, 1.f);
    engine::Color _Disabled = engine::Color(1.f, 0.f, 0.f, 1.f);

    c_85_3DButton();

    void awake() override;
    void onMouseDown() override;

    bool interactable() const { return _Interactable; }
    void setInteractable(bool flag);
    // Stores the flag as the interactable one and shows the normal or the disabled colour.
    void Disable(bool flag);

    static void declare(engine::TypeBuilder<c_85_3DButton>& t);
};

// The learn view: a tapped part of the column grows and its explanation shows.
class c_85_Learn : public engine::Behaviour {
  public:
    static constexpr float kGrowBy = 0.4f;

    bool selected = false;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> selectedObj;

    void start() override;
    void update() override;

    void f_HideStartPanel();
    void f_CloseButton();
    void SetInfoText(const std::string& name);

    // The explanation of a part of the column; empty for a name it does not know.
    static std::string partText(const std::string& name);

    static void declare(engine::TypeBuilder<c_85_Learn>& t);
};

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::OilName> {
    static std::span<const EnumName<Class8::OilName>> names();
};
}  // namespace engine

void registerFractionalDistillation(engine::Registry& registry);
