#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/render_fields.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "maths/numbers/common/target_wait.h"
#include "maths/numbers/fraction_board/fraction_digits.h"
#include "play/results/analytics.h"

namespace Class6 {

// One board cell: marked by a tap (while the board is open) or by sweeping over it with the
// button held (always).
class GridCell : public numbers::BoardCell {
  public:
    void onMouseDown() override;
    void onMouseEnter() override;
    void onMouseExit() override;
    void update() override;

    static void declare(engine::TypeBuilder<GridCell>& t);

  private:
    bool over_ = false;
    bool heldBefore_ = false;
};

// The grade 6 fraction board: a fraction of twentieths, halves, quarters, fifths or tenths beside
// a board of 20 cells; ten right checks win, health 0 loses.
class BoardManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Numbers;
    std::shared_ptr<engine::Material> Selected;
    std::shared_ptr<engine::Material> Deselected;
    engine::Ref<engine::GameObject> PanelLost;
    engine::Ref<engine::GameObject> NumberHolder;
    int initealHealth = 3;
    engine::Ref<engine::Text> HealthTxt;
    engine::Ref<engine::Text> ScoreTxt;
    int Health = 3;
    int Score = 0;
    std::array<int, 5> Denominator{20, 10, 5, 4, 2};
    std::array<int, 5> Numerator{1, 2, 4, 5, 10};
    int numerator = 0;
    int denominator = 0;
    int multipleFactor = 0;
    static inline bool tutorialFlag = true;
    std::vector<engine::Ref<GridCell>> ArrayCell = std::vector<engine::Ref<GridCell>>(10);
    bool isAR = false;
    bool trackFound = false;

    void CheckCondition();
    void RestartGame();
    void TutFlagSwitch(bool flag) { tutorialFlag = flag; }
    void TrackFound(bool flag) { targetWait_.found(flag); }
    void GenerateNumber();
    void Repeat();
    void ChangeScore();
    void ChangeHealth(int h);

    void awake() override;
    void start() override;

    static void declare(engine::TypeBuilder<BoardManager>& t);

  private:
    engine::Step begin();
    void showHealth();
    // The text the scene gives the end panel, written back when a loss shows it.
    std::string lostText_;
    numbers::TargetWait targetWait_;
    // Play goes on behind the end panel (a restart keeps the score): the round only carries the
    // one verdict of the scene.
    kit::GameRound<Analytics> round_;
};

}  // namespace Class6
