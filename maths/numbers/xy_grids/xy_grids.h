/*
 * Holds the types of an equation game played on two number grids and of a lesson on one such
 * equation. The manager keeps the rules and the state of play, while each cell knows its value,
 * its grid and whether it is picked. The manager holds its cells in one list per grid and refills
 * them for each new equation. The lesson stands apart and is driven by its step count.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class6 {

// One number cell of the x or the y grid.
class c_Number : public engine::Behaviour {
  public:
    engine::Ref<engine::TextMesh> valText;
    // 'x' or 'y', set by AssignVals; CountSelectedCell goes by it.
    char gridType = 'x';

    int val() const { return _value; }
    void set_val(int value);
    bool isSelected() const { return _isSelect; }
    void set_isSelected(bool value);
    void SetColor(const engine::Color& colour);

    static void declare(engine::TypeBuilder<c_Number>& t);

  private:
    int _value = 0;
    bool _isSelect = false;
};

// The game: pick x and y so that xcoeff * x + ycoeff * y equals C. Each right answer adds a point,
// each wrong one takes a life.
class c_M611Manager : public engine::Behaviour {
  public:
    // A is the value of the x term, B that of the y term, and C their sum.
    int A = 0, B = 0, C = 0;
    // Each divides its own term, so the solutions A / xcoeff and B / ycoeff are whole.
    int xcoeff = 1, ycoeff = 1;
    engine::Ref<engine::Text> questionText;
    // The picks of the last submit, 0 for a grid without one.
    int Xin = 0, Yin = 0;
    // The first column lies one cell width and a gap to the right of this point.
    engine::Vector3 xStartPos{-7.8f, 1.75f, 0.f};
    engine::Vector3 yStartpos{0.6f, 1.75f, 0.f};
    engine::Ref<engine::GameObject> numberCell;
    std::vector<engine::Ref<c_Number>> xobjArray;
    std::vector<engine::Ref<c_Number>> yobjArray;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    // False from a judged submit until the next f_ResetStage.
    bool isReady = true;
    int score = 0;
    int lives = 3;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> LivesText;
    // Holds back taps on the cells; true at first because start opens the tutorial.
    bool tutorialFlag = true;
    engine::Ref<engine::GameObject> textMeshes;

    void start() override;
    void update() override;

    void f_submit();
    void f_Replay();
    void f_ShowHideTut();
    void f_GetNumbers();
    void CreateGrid1();
    void CreateGrid2();
    void AssignVals(std::vector<engine::Ref<c_Number>>& list, engine::Vector3 start, char grid);
    void GetInputNumber(engine::GameObject& hit);
    int CountSelectedCell(char grid) const;
    void UpdateScore(int n);
    // Takes n away from the lives; 0 only rewrites the text.
    void UpdateLives(int n);
    void f_ResetStage();

    static void declare(engine::TypeBuilder<c_M611Manager>& t);

  private:
    void createGrid(std::vector<engine::Ref<c_Number>>& list, const engine::Vector3& start, char grid);
    void show(const engine::Ref<engine::GameObject>& panel, const char* field, bool visible);
    void setCellsActive(bool active);
    // Play goes on after the win and a replay begins again in the same scene: the round carries
    // only the scene's one verdict, the first of a win at 10 or a loss below it.
    kit::GameRound<Analytics> round_;
};

// The learn panel on 4x + 5y = 31.
class c_M611_Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> StepText;
    engine::Ref<engine::GameObject> nextButton;
    // Runs from 1 to 5.
    int stepCount = 1;
    int xin = 0;

    void start() override;
    void InputX(int n);
    void InputY(int n);
    void NextStep();

    static void declare(engine::TypeBuilder<c_M611_Learn>& t);

  private:
    void showStep(int step);
    void setQuestion(const std::string& value);
};

}  // namespace Class6
