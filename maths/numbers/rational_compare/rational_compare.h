#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class8::RationalNumbers {

class DragDrop;

// Two fractions of single digits side by side; the student drags the smaller or the bigger one,
// as asked, onto the drop area. Ten right answers win, the last health bar lost loses.
class RationalNumbersManager : public engine::Behaviour {
  public:
    static constexpr float kPanelSeconds = 0.5f;
    static constexpr int kWinningScore = 10;

    std::vector<engine::Ref<engine::GameObject>> HealthBars;
    std::int32_t _Health = 0;
    std::int32_t _Score = 0;
    std::vector<engine::Ref<engine::GameObject>> Ones;
    std::vector<engine::Ref<engine::GameObject>> Tens;
    std::vector<engine::Ref<engine::GameObject>> Hundreds;
    engine::Ref<engine::GameObject> RightPanel;
    engine::Ref<engine::GameObject> WrongPanel;
    engine::Ref<engine::GameObject> GameOverPanel;
    engine::Ref<engine::GameObject> YouWonPanel;
    std::vector<engine::Ref<engine::GameObject>> Frac1N;
    std::vector<engine::Ref<engine::GameObject>> Frac1D;
    std::vector<engine::Ref<engine::GameObject>> Frac2N;
    std::vector<engine::Ref<engine::GameObject>> Frac2D;
    float smallFraction = 0.f;
    float bigFraction = 0.f;
    std::int32_t Frac1NVal = 0;
    std::int32_t Frac1DVal = 0;
    std::int32_t Frac2NVal = 0;
    std::int32_t Frac2DVal = 0;
    engine::Ref<engine::GameObject> frac1;
    engine::Ref<engine::GameObject> frac2;
    engine::Ref<DragDrop> frac1Drag;
    engine::Ref<DragDrop> frac2Drag;
    std::string rightAnswer;
    std::vector<engine::Ref<engine::GameObject>> QuestionText;

    void awake() override;
    void start() override;

    void SetPlayerInput(const std::string& nameObj);
    void NextStep();
    void CreateNewFraction();
    void ChangeScore(int value);
    void ChangeHealth(int value);
    engine::Step RightPanelOn();
    engine::Step WrongPanelOn();
    void ResetGame();

    // Shows the pair n1/d1 and n2/d2 and asks question `question` (0 the smaller, 1 the bigger);
    // the draw ends here.
    void showPair(int n1, int d1, int n2, int d2, int question);
    // Drops are judged until the last bar is lost.
    bool judging() const { return _Health > 0; }

    static void declare(engine::TypeBuilder<RationalNumbersManager>& t);

  private:
    void setPairShown(bool shown);
    void setScoreShown(bool shown);
    // Each verdict goes to the poster, which for grade 8 sends nothing.
    kit::VerdictRounds<Class8::Analytics> verdicts_;
};

// A fraction piece, dragged in its own depth plane and judged when dropped near the drop area.
class DragDrop : public engine::Behaviour {
  public:
    engine::Vector3 offset;
    engine::Vector3 pos;
    engine::Ref<engine::GameObject> DropArea;
    float distanceForCalculation = 0.f;
    engine::Vector3 initPos;
    engine::Ref<RationalNumbersManager> manager;

    void awake() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void ResetThis();

    static void declare(engine::TypeBuilder<DragDrop>& t);

  private:
    kit::DragAtDepth drag_;
    bool held_ = false;
};

}  // namespace Class8::RationalNumbers
