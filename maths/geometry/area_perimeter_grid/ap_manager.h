/*
 * Declares the question manager of the area and perimeter game once, as a template, and derives a
 * grade 6 and a grade 7 class from it. Both grades share one set of fields and methods; where they
 * differ, the difference is a compile-time constant in a policy struct passed as the last template
 * argument. `Self` is the concrete class, so `declare` describes that class and not the template.
 * Score and health are plain counters here, while the round itself is a private object typed on
 * the grade's results poster.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/text_mesh.h"
#include "maths/geometry/area_perimeter_grid/grid_manager.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace geometry {

// What the grade 6 and 7 copies of the question manager do differently.
struct Grade6Ap {
    // Both policy structs carry the same names, because one template body is compiled against
    // each; a constant the body reads has to exist in both.
    static constexpr int pointsToWin = 20;
    static constexpr bool checksByRay = true;
    static constexpr bool questionFirst = true;
    static constexpr bool popups = false;
    static constexpr bool redrawsHealthAtStart = true;
    static constexpr bool writesEndText = false;
};
struct Grade7Ap {
    static constexpr int pointsToWin = 10;
    static constexpr bool checksByRay = false;
    static constexpr bool questionFirst = false;
    static constexpr bool popups = true;
    static constexpr bool redrawsHealthAtStart = false;
    static constexpr bool writesEndText = true;
};

// Questions, score, health and panels of the area and perimeter game.
template <class Self, class Grid, class Poster, class Policy>
class APManagerBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> AreaText;
    engine::Ref<engine::GameObject> ParameterText;
    // Ten empty references from the start, so indexes 0 to 9 exist before anything is assigned.
    std::vector<engine::Ref<engine::GameObject>> TensNumbers =
        std::vector<engine::Ref<engine::GameObject>>(10);
    std::vector<engine::Ref<engine::GameObject>> OnceNumbers =
        std::vector<engine::Ref<engine::GameObject>>(10);
    bool isArea = false;
    int Value = 0;
    engine::Ref<engine::GameObject> LostPanel;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::TextMesh> HealthText;
    engine::Ref<engine::TextMesh> ScoreText;
    // The configured health. The running count `_Health` is a separate field that starts at 0, not
    // at this value.
    int initHealth = 3;
    int _Score = 0;
    int _Health = 0;
    engine::Ref<engine::GameObject> Showpopuptxt;

    void start() override;
    void update() override;
    void onMouseDown() override;

    void NextTurn();
    void GenerateNumber(int n);
    void ChangeScore(int points);
    void ChangeHealth(int delta);
    // Takes its text by value, so the message does not depend on the caller's string staying
    // alive.
    engine::Step winlosetxtshown(std::string message);
    void ResetGame();
    void WinGame();

    static void declare(engine::TypeBuilder<Self>& t);

  private:
    void bindRound();
    void check();
    void showDigit(std::vector<engine::Ref<engine::GameObject>>& list, const char* field, int digit, bool on);
    void setPanelText(const engine::Ref<engine::GameObject>& panel, const char* field,
                      const std::string& text);
    void popup(const std::string& message);
    void restart(const engine::Ref<engine::GameObject>& panel, const char* field);
    ReplayRound<kit::GameRound<Poster>> round_;
};

}  // namespace geometry

namespace Class6 {
// The unqualified `GridManager` resolves to the one in this namespace, which pairs each grade's
// questions with its own grid.
class APManager : public geometry::APManagerBody<APManager, GridManager, Analytics, geometry::Grade6Ap> {};
}  // namespace Class6

namespace Class7 {
class APManager : public geometry::APManagerBody<APManager, GridManager, Analytics, geometry::Grade7Ap> {};
}  // namespace Class7
