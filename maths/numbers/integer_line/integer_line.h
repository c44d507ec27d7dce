#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class6 {

enum class Operators { plus = 0, minus = 1 };

// The integer a label of the line, or the point under it, stands for.
class IntegerGameChar : public engine::Behaviour {
  public:
    std::int32_t _Char = 0;

    static void declare(engine::TypeBuilder<IntegerGameChar>& t);
};

// The points of the integer line, one per label, each knowing its label's integer.
class Integerpoints : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> _component;
    engine::Vector3 startpos;
    float gap = 1.f;
    engine::Ref<engine::GameObject> holder;
    std::vector<engine::Ref<engine::GameObject>> pointsholder;

    void awake() override;
    void makeangle2();

    static void declare(engine::TypeBuilder<Integerpoints>& t);
};

// The character on the line: walked one point at a time, each walk one second along x.
class integerJump : public engine::Behaviour {
  public:
    static constexpr int kStartIndex = 7;
    static constexpr const char* kArScene = "Integers_AR";

    engine::Ref<Integerpoints> pointval;
    std::vector<engine::Ref<engine::GameObject>> _points;
    std::int32_t currentIndex = kStartIndex;
    std::int32_t nextIndex = kStartIndex;
    engine::Ref<engine::GameObject> TargetObjectTF;
    float t = 0.f;
    engine::Ref<engine::GameObject> child;

    void start() override;

    // 1 one point right, 2 one point left; anything else does nothing.
    void f_GetTargetTransform(int n);
    void ResetPlayer();
    engine::Step Travel();

    bool walking() const { return walking_ || t != 0.f; }

    static void declare(engine::TypeBuilder<integerJump>& t);

  private:
    engine::GameObject* point(int index) const;
    void setWalk(bool walk);
    // A press in the frame a walk starts sees t still 0: the walk counts from the press.
    bool walking_ = false;
};

// A sum or difference of two integers with its answer on the line; the student walks the
// character there and submits.
struct IntegerQuestion {
    int num1 = 0;
    int num2 = 0;
    Operators sign = Operators::plus;
    int result = 0;
    // "(-3) - (-5) = ?"
    std::string question() const;
    // "(-3) - (-5) = 2"
    std::string solved() const;
};
// num1 in -7..7, the sign, then num2 so that the result lies in -7..7.
IntegerQuestion drawIntegerQuestion();

class c_M66Manager : public engine::Behaviour {
  public:
    static constexpr int kLives = 3;
    static constexpr float kNextQuestionSeconds = 1.f;

    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> gameOverpanel;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> livesText;
    engine::Ref<engine::Text> resultText;
    engine::Ref<integerJump> playerscript;
    engine::Ref<Integerpoints> pointsComponent;
    std::int32_t num1 = 0;
    std::int32_t num2 = 0;
    Operators sign = Operators::plus;
    std::int32_t result = 0;
    std::array<Operators, 2> ops{Operators::plus, Operators::minus};
    std::int32_t score = 0;
    std::int32_t lives = kLives;

    void start() override;
    void update() override;

    void GetNumbers();
    void AssignText();
    void f_Submit();
    void f_ResetGame();
    void ResetStage();

    // The verdict of the last submit still shows (its next question has not come).
    bool answered() const { return answered_; }
    bool gameOver() const { return lives <= 0; }

    static void declare(engine::TypeBuilder<c_M66Manager>& t);

  private:
    void writeTexts();
    // Every answer is a verdict of its own; the poster sends the first of the scene.
    kit::VerdictRounds<Class6::Analytics> verdicts_;
    bool answered_ = false;
};

// The learn panel: pick the signs of two integers and the operator, then read the rule.
class c_M66Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> num1text;
    engine::Ref<engine::Text> signtext;
    engine::Ref<engine::Text> num2text;
    engine::Ref<engine::Text> ruleText;

    void start() override;
    void f_ChangeNum(int i);
    void f_CheckRule();

    static void declare(engine::TypeBuilder<c_M66Learn>& t);
};

// The rule of one combination ("Positive", "+", "Negative") and its log label; both empty for an
// unknown combination.
struct IntegerRule {
    std::string label;
    std::string text;
};
IntegerRule integerRule(const std::string& first, const std::string& sign, const std::string& second);

}  // namespace Class6

namespace engine {
template <>
struct EnumNames<Class6::Operators> {
    static std::span<const EnumName<Class6::Operators>> names();
};
}  // namespace engine
