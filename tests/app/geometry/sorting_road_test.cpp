// Grade 6 Basic Geometrical Ideas through the real program in an offscreen window: close the
// tutorial, select every shape of the asked kind, check and see the won panel with its one logged
// result; a wrong check first, then play again; the learn scene and the AR version. Photographed at
// both sizes.

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "geometry_road.h"
#include "maths/geometry/polygon_sorting/polygon_sorting.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

class SortingRoad : public geometry_road::Road {
  protected:
    void selectAsked() {
        Class6::sorting* game = Class6::sorting::Instance();
        const auto asked = game->order == 0 ? game->activepolygon : game->activenonpolygon;
        for (const auto& shape : asked) {
            ASSERT_TRUE(shape);
            // A shape drifts: tapped where it is now, again if it moved off between the frames.
            for (int tries = 0; tries < 3 && !shape->getComponent<Class6::applyforce>()->isclicked; ++tries)
                tapWorld(shape->transform().position());
            ASSERT_TRUE(shape->getComponent<Class6::applyforce>()->isclicked) << shape->name;
        }
    }
};

TEST_P(SortingRoad, SelectingTheAskedKindWinsAndLogsOneResult) {
    openChapter(6, "class6/basic_geometrical_ideas", "Basic Geometrical Ideas", "kabir6", "Kabir@123",
                "TutorialCloseButton");
    engine::World& w = app->world();
    photograph("sorting_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"waitSeconds": 1}])js");
    photograph("sorting_start");
    selectAsked();
    photograph("sorting_selected");
    play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
    engine::GameObject* won = w.find("WinPanel");
    ASSERT_TRUE(won && won->activeInHierarchy());
    photograph("sorting_won");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "60451");
    EXPECT_EQ(records[0]["data"]["chapterName"], "Basic Geometrical Ideas");
    EXPECT_EQ(records[0]["data"]["status"], true);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(shell::sentDataJournal()[0].won);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    // Play again: a fresh game, where an empty check loses.
    play(R"js([{"tap": "WinPanelButton"}, {"waitFor": "TutorialCloseButton", "timeout": 60}, {"wait": 2},
              {"tap": "TutorialCloseButton"}, {"wait": 2}, {"tap": "CheckButton"}, {"wait": 2}])js");
    ASSERT_TRUE(w.find("LosePanel")->activeInHierarchy());
    photograph("sorting_lost");
    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "TableEnd", "timeout": 60}, {"wait": 2}])js");
    tapWorld(w.find("Circle")->transform().position());
    ASSERT_TRUE(w.find("CircleInfo")->activeInHierarchy());
    photograph("sorting_learn");
    play(R"js([{"tap": "CircleCloseButton"}, {"wait": 1}, {"tap": "SwitchButton"},
              {"waitFor": "TutorialCloseButton", "timeout": 60}, {"wait": 2}, {"tap": "ModeButton"},
              {"waitFor": "ImageTarget", "timeout": 60}, {"wait": 2}])js");
    EXPECT_TRUE(Class6::sorting::Instance()->activepolygon.empty()) << "no shape before the print is found";
    play(R"js([{"tap": "TutorialCloseButton"}, {"ar": "found"}, {"waitSeconds": 1}])js");
    EXPECT_FALSE(Class6::sorting::Instance()->activepolygon.empty());
    photograph("sorting_ar");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SortingRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
