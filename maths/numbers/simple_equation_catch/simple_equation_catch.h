#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/catch/catch_numbers.h"
#include "play/results/analytics.h"

namespace Class7 {

// One entry of the equation bank.
struct EquationDB {
    std::string equation;
    int32_t solution = 0;
    EquationDB(std::string text, int32_t value) : equation(std::move(text)), solution(value) {}
};

// Where the grade 7 game's numbers live: released at height 9 across -8.5..8.5 every 2 s, hidden
// below -5.75.
numbers::CatchRules simpleEquationRules();

// One falling number.
class c_Valuescript : public engine::Behaviour {
  public:
    bool _TrackFound = true;
    int32_t _val = 0;
    engine::Ref<engine::TextMesh> g_ValueText;
    float speed = 1.5f;

    int32_t g_value() const { return _val; }
    void set_g_value(int32_t value);

    void awake() override;
    void update() override;
    void TrackFound(bool flag) { print_.found(flag); }

    static void declare(engine::TypeBuilder<c_Valuescript>& t);

  private:
    numbers::PrintFlag print_;
};

// The basket: dragged sideways, it keeps the first number it touches until the manager judges it.
class c_BasketScript : public engine::Behaviour {
  public:
    static constexpr float kHeight = -3.33f;

    float g_speed = 5.f;
    engine::Ref<c_Valuescript> collected;
    bool iscollected = false;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;

    void onTriggerEnter(engine::Collider& other) override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<c_BasketScript>& t);

  private:
    void takeScreenPoint();
    numbers::CatcherDrag drag_;
};

// The catch game: the basket shows an equation, ten numbers fall, the basket catches one, it is
// judged and a new equation follows. Twenty right catches post a win, the third wrong one a loss.
class c_GameManager : public engine::Behaviour {
  public:
    static constexpr int kWinScore = 20;

    engine::Ref<engine::GameObject> numberTemplate;
    std::vector<engine::Ref<c_Valuescript>> g_ValueArray;
    engine::Ref<engine::GameObject> Basket;
    engine::Ref<c_BasketScript> basketscript;
    engine::Ref<engine::TextMesh> g_equationField;
    int32_t index = 0;
    int32_t count = 0;
    engine::Ref<engine::Text> g_scoreText;
    engine::Ref<engine::Text> g_livesText;
    engine::Ref<engine::GameObject> gameOverPanel;
    int32_t score = 0;
    int32_t lives = 3;
    std::vector<std::string> g_EquationBank;
    std::vector<int32_t> g_SolutionBank;
    std::vector<EquationDB> g_Equation;
    float startTime = 0.f;
    float timeInterval = 0.f;
    bool _TrackFound = true;

    c_GameManager();
    void start() override;
    void update() override;

    void ResetGame();
    void TrackFound(bool flag) { print_.found(flag); }
    void CreateNumbers();
    void AssignEquations();
    void ResetStage();
    void SetEquation();
    void SetNumberArray();
    void EnableNumbers();
    void CheckTrue();

    static void declare(engine::TypeBuilder<c_GameManager>& t);

  private:
    void writeTexts();
    bool valid() const { return index >= 0 && static_cast<size_t>(index) < g_Equation.size(); }
    numbers::CatchRules rules_ = simpleEquationRules();
    numbers::PrintFlag print_;
    // Each end is a verdict; the poster sends the first of the scene.
    kit::VerdictRounds<Analytics> verdicts_;
};

// The learn panel: four buttons solve 5(x-4) + 9 = 34 one step at a time, in order.
class c_SELearnManager : public engine::Behaviour {
  public:
    int32_t step = 1;
    engine::Ref<engine::TextMesh> equation;
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::GameObject> ButtonPanel;
    engine::Ref<engine::Text> headerText;

    void start() override;
    void f_CheckClicked(int val);
    void f_Multiply();
    void f_Subtraction();
    void f_Division();
    void f_Addition();
    void ShowInfo();
    void HideInfo();

    static void declare(engine::TypeBuilder<c_SELearnManager>& t);

  private:
    void showSolving(bool solving);
    void write(const char* text);
};

}  // namespace Class7
