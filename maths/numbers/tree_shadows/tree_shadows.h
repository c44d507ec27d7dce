#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "kit/sliders/slider3d.h"
#include "play/results/analytics.h"

namespace Class6 {

// One tree in the sun: its height and its shadow drawn from lengths in tenths of a scale unit,
// each with its number printed in 3D digits.
class TreeManager : public engine::Behaviour {
  public:
    static constexpr int decimalPlace = 1;
    static constexpr float kLabelScale = 5.f;
    static constexpr float kLabelSpacing = 1.f;

    std::vector<engine::Ref<engine::GameObject>> Tree;
    std::vector<engine::Ref<engine::GameObject>> Shadow;
    float ratio = 0.f;
    std::int32_t m = 0;
    std::int32_t treeLength = 0;
    std::int32_t shadowLength = 0;
    engine::Ref<engine::GameObject> TreeNumbers;
    engine::Ref<engine::GameObject> ShadowNumbers;

    // r of 0 draws a ratio from 0.5 to 1.5 in tenths; then the lengths in that ratio, each the
    // reduced pair times a factor that keeps the tree in 7..30 and the shadow in 10..50.
    void SetRatio(float r);
    void SetTree();
    void SetTreeLength();
    void SetTreeLength(float value);
    void SetShadowLength();
    void SetShadowLength(float value);
    // Divides both by their highest common factor, found by trial, and returns it.
    int HCF(int& number1, int& number2);

    static void declare(engine::TypeBuilder<TreeManager>& t);

  private:
    engine::GameObject* printAt(int value, const engine::Ref<engine::GameObject>& anchor);
};

// True when tree1 : shadow1 and tree2 : shadow2 are the same fraction; a shadow of 0 never is.
bool sameProportion(int tree1, int shadow1, int tree2, int shadow2);

// The game: a reference tree with its shadow, the student's tree of the same ratio, and the
// student's shadow set with the slider. Ten right shadows win; the last life lost shows the
// loss panel.
class RPManager : public engine::Behaviour {
  public:
    static constexpr int kWinningScore = 10;

    engine::Ref<TreeManager> CPUTree;
    engine::Ref<TreeManager> PlayerTree;
    engine::Ref<Slider3D> slider;
    engine::Ref<engine::GameObject> LostPanel;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Text> ScoreText;
    std::int32_t initHealth = 3;
    std::int32_t _Score = 0;
    std::int32_t _Health = 0;

    void start() override;

    void NextStep();
    void CheckValue(float playerInput);
    void ChangeScore(int value);
    void ChangeHealth(int value);
    void ShadowLength(float value);
    void f_Restart();

    static void declare(engine::TypeBuilder<RPManager>& t);

  private:
    kit::VerdictRounds<Class6::Analytics> verdicts_;
};

// The learn panel: one student tree whose right shadow is 40, set with the slider.
class RPLearn : public engine::Behaviour {
  public:
    static constexpr int kRightShadow = 40;

    engine::Ref<TreeManager> CPUTree;
    engine::Ref<TreeManager> PlayerTree;
    engine::Ref<Slider3D> slider;
    engine::Ref<engine::GameObject> RightPanel;
    engine::Ref<engine::GameObject> WrongPanel;
    engine::Ref<engine::Text> WrongText;
    std::string wrongText;

    void start() override;

    void ShadowLength(float value);
    void CheckValue(float playerInput);

    static void declare(engine::TypeBuilder<RPLearn>& t);
};

}  // namespace Class6
