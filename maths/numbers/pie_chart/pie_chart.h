#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class8 {

// One thing a person spends time on, and how long.
struct WorkTime {
    std::string work;
    std::int32_t time = 0;

    static void declare(engine::RecordBuilder<WorkTime>& r);
};

struct Question {
    std::string question;
    std::vector<WorkTime> worktime;
    // The unit written after each time.
    std::string type;
    // The sliders' maximum and the whole pie; the sharing rules assume 100.
    std::int32_t maxValue = 100;
    std::int32_t multiplyBy = 0;

    static void declare(engine::RecordBuilder<Question>& r);
};

// A day's work as a pie: one slider per work item sets its share in percent, the sliders after it
// share out what is left, and the layered radial images follow; the check judges every share.
class PIEManager : public engine::Behaviour {
  public:
    static constexpr int kRows = 4;

    std::array<engine::Ref<engine::Text>, kRows> Work;
    std::array<engine::Ref<engine::Text>, kRows> Time;
    // Layer k shows the total share of work items 0 to k.
    std::array<engine::Ref<engine::Image>, kRows> pieImage;
    std::array<engine::Ref<engine::Slider>, kRows> slider;
    std::array<engine::Ref<engine::Text>, kRows> sliderName;
    engine::Ref<engine::Text> QuestionText;
    engine::Ref<engine::Image> blueImage;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    std::vector<Question> Ques;
    std::int32_t randQues = 0;
    bool control = false;
    float redSlider = 0.f;
    float yellowSlider = 0.f;
    float greenSlider = 0.f;
    float blueSlider = 0.f;
    std::int32_t count = 0;

    void start() override;

    void hideData();
    void defineSliderMinMaxValue();
    void sliderManager(int id);
    void Check();
    int totalTime() const;
    void Restart();
    void hideTutorial();

    static void declare(engine::TypeBuilder<PIEManager>& t);

  private:
    // The drawn question, or null (with an error line once) when the bank gives none to play.
    const Question* question() const;
    int itemCount() const;
    float sliderValue(int k) const;
    void setSlider(int k, float v);
    void setFill(int k, float amount);
    void share(int id);
    // While the start-up sets the sliders, the handler only relabels.
    bool startingUp_ = false;
    kit::VerdictRounds<Analytics> verdicts_;
};

// The percent formula of a slice, shown while the pointer rests on it.
class PIELearn : public engine::Behaviour {
  public:
    std::vector<std::int32_t> value;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> formulaPanel;

    void MouseOver(int i);
    void MouseOverExit();
    void showFormulaPanel();
    void hideFormulaPanel();

    static void declare(engine::TypeBuilder<PIELearn>& t);
};

}  // namespace Class8
