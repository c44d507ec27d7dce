#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "maths/numbers/fraction_board/fraction_digits.h"
#include "play/results/analytics.h"

namespace Class7 {

// One cell of the grade 7 pool: a press flips it.
class GridCell : public numbers::BoardCell {
  public:
    void onMouseDown() override;
    void onMouseEnter() override;

    static void declare(engine::TypeBuilder<GridCell>& t) { declareCell(t); }
};

// The grade 7 fraction board on the 3D check button: a proper fraction up to eighteenths, a board
// of denominator x cells-per-part cells out of a pool of 6 x 6; 20 right checks win.
class BoardManager : public engine::Behaviour {
  public:
    static constexpr int MaxPossibleGridSize = 6;

    std::vector<engine::Ref<engine::GameObject>> Numbers;
    std::shared_ptr<engine::Material> Selected;
    std::shared_ptr<engine::Material> Deselected;
    engine::Ref<GridCell> Cell;
    engine::Ref<engine::GameObject> PanelLost;
    engine::Ref<engine::GameObject> NumberHolder;
    engine::Ref<engine::GameObject> ButtonObj;
    engine::Color NormalColor = engine::Color::white();
    engine::Color HighLightColor = engine::Color::white();
    engine::Color SelectedColor = engine::Color::white();
    int initealHealth = 3;
    engine::Ref<engine::Text> HealthTxt;
    engine::Ref<engine::Text> ScoreTxt;
    int Health = 3;
    int Score = 0;
    int numerator = 0;
    int denominator = 0;
    int multipleFactor = 0;
    // [column][row] as CreateGrid walks it.
    std::array<std::array<engine::Ref<GridCell>, MaxPossibleGridSize>, MaxPossibleGridSize> ArrayCell;

    engine::Material* ThisMat() const { return paint_.material(); }

    void GenerateNumber();
    void CreateGrid();
    void CheckCondition();
    void ChangeScore();
    void ChangeHealth(int h);
    void Repeat();
    void RestartGame();

    void awake() override;
    void start() override;
    void onMouseEnter() override;
    void onMouseExit() override;
    void onMouseDown() override;
    void onMouseUpAsButton() override;

    // The board side for N cells: the largest s of 6..1 with s * s / N == 1; 2 for N = 2, which
    // no side satisfies.
    static int sideFor(int cells);
    // Cells placed on the current board.
    int placedCells() const { return placed_; }

    static void declare(engine::TypeBuilder<BoardManager>& t);

  private:
    numbers::CellPaint paint_;
    std::string lostText_;
    int placed_ = 0;
    // Play goes on behind the end panel: the round only carries the one verdict of the scene.
    kit::GameRound<Analytics> round_;
};

}  // namespace Class7
