// The area and perimeter grid through the real program in an offscreen window: grade 7 builds each
// asked figure by tapping cells to ten points and sees "You Win"; grade 6 checks wrong three times
// and sees its lost panel. Each writes one result and is photographed at both sizes.

#include <set>
#include <string>
#include <utility>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "geometry_road.h"
#include "maths/geometry/area_perimeter_grid/ap_manager.h"
#include "maths/geometry/area_perimeter_grid/grid_manager.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;
using Cell = std::pair<int, int>;

// An area of n cells grown column by column from the centre, or a rectangle of the asked
// perimeter around the centre.
std::set<Cell> figureFor(bool isArea, int value) {
    std::set<Cell> cells;
    if (isArea) {
        for (int x : {4, 5, 6, 7, 3, 2, 1})
            for (int y : {4, 5, 6, 7, 3, 2, 1})
                if (static_cast<int>(cells.size()) < value) cells.insert({x, y});
        return cells;
    }
    const int half = value / 2;
    const int a = std::min(7, half - 1);
    const int b = half - a;
    const int x0 = 4 - (a - 1) / 2, y0 = 4 - (b - 1) / 2;
    for (int x = x0; x < x0 + a; ++x)
        for (int y = y0; y < y0 + b; ++y) cells.insert({x, y});
    return cells;
}

class GridRoad : public geometry_road::Road {
  protected:
    // Taps the figure's offered cells, outward from the centre, until all of it is selected.
    void build(Class7::GridManager& grid, const std::set<Cell>& figure) {
        for (int round = 0; round < 60; ++round) {
            bool tapped = false;
            for (auto [x, y] : figure) {
                auto& cell = grid.GridCell[static_cast<size_t>(x)][static_cast<size_t>(y)];
                ASSERT_TRUE(cell);
                if (cell->isSelected.has_value()) continue;
                tapWorld(cell->transform().position());
                ASSERT_EQ(cell->isSelected, std::optional<bool>(true)) << x << "," << y;
                tapped = true;
            }
            if (!tapped) return;
        }
    }
};

TEST_P(GridRoad, Grade7BuildsTenFiguresAndWins) {
    openChapter(7, "class7/perimeter_and_area", "Perimeter and Area", "isha7", "Isha@123", "CheckButton");
    engine::World& w = app->world();
    photograph("grid7_start");
    auto* manager = w.find("CheckButton")->getComponent<Class7::APManager>();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 10; ++i) {
        Class7::GridManager* grid = Class7::GridManager::Instance();
        build(*grid, figureFor(manager->isArea, manager->Value));
        ASSERT_EQ(manager->isArea ? grid->CheckArea() : grid->CheckParameter(), manager->Value);
        if (i == 9) photograph("grid7_built");
        play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
        ASSERT_EQ(manager->_Score, i + 1);
    }
    engine::GameObject* panel = w.find("LostPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    EXPECT_EQ(panel->getComponentInChildren<engine::Text>(true)->text, "You Win\n\n-Retry-");
    // One button, the panel itself, with "-Retry-" on its face.
    const auto buttons = panel->getComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(&buttons[0]->gameObject(), panel);
    photograph("grid7_won");
    // Grade 7's poster needs the PIN road's token to send: it logs its one record here.
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "70454");
    EXPECT_EQ(records[0]["data"]["status"], true);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
    play(R"js([{"tap": "LostPanel"}, {"wait": 2}])js");
    EXPECT_FALSE(panel->activeInHierarchy()) << "a tap on the panel plays again";
}

TEST_P(GridRoad, Grade6LosesAfterThreeWrongChecks) {
    openChapter(6, "class6/mensuration_6", "Mensuration", "kabir6", "Kabir@123", "CheckButton");
    engine::World& w = app->world();
    auto* manager = w.find("APManager")->getComponent<Class6::APManager>();
    ASSERT_NE(manager, nullptr);
    // One cell never answers a perimeter question above 4 or an area question above 1.
    for (int i = 0; i < 3; ++i) {
        if ((manager->isArea && manager->Value == 1) || (!manager->isArea && manager->Value == 4)) {
            Class6::GridManager* grid = Class6::GridManager::Instance();
            auto& cell = grid->GridCell[5][4];
            tapWorld(cell->transform().position());
        }
        play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
    }
    EXPECT_EQ(manager->_Health, 0);
    engine::GameObject* lost = w.find("LostPanel");
    ASSERT_TRUE(lost && lost->activeInHierarchy());
    photograph("grid6_lost");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "60453");
    EXPECT_EQ(records[0]["data"]["status"], false);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, GridRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
