// Changes around us through the real program in an offscreen window: log in as a grade 6 student,
// open the chapter from the chapter list, read a learn panel, play the plain game and tell five
// changes right; the win panel shows and nothing is recorded. Screens are photographed at a
// landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/changes_around_us/changes_around_us.h"
#include "standin/server.h"

namespace {

class ChangesRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
};

TEST_P(ChangesRoad, FiveChangesToldRightWin) {
    start(6, "changes_around_us", "Changes Around Us", "kabir6", "Kabir@123", "PlayButton", "Chemistry",
          60203);
    photograph("changes_menu");
    play(
        R"js([{"tapText": "Learn about changes"}, {"waitFor": "LearnCanvas", "timeout": 60}, {"wait": 3}])js");
    play("[" + tapAt(*world().find("Milk")) + "]");
    EXPECT_TRUE(shown("MilkInfo"));
    photograph("changes_learn");
    play(
        R"js([{"tap": "MilkCloseButton"}, {"wait": 2}, {"tap": "BackButton"}, {"waitFor": "PlayButton", "timeout": 60},
        {"wait": 3}, {"tapText": "Play the game"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}])js");
    photograph("changes_start");
    play(R"js([{"tap": "StartButton"}, {"wait": 3}])js");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Class6::Work_CAU* work = Class6::Work_CAU::Instance.get();
        ASSERT_NE(work, nullptr);
        ASSERT_TRUE(apptest::frameUntil(
            *app_, [&] { return static_cast<bool>(work->Spawned_Final_Group); }, 120));
        if (i == 0) photograph("changes_product");
        auto* r = work->Spawned_Final_Group->getComponent<Class6::Enums_CAU>();
        ASSERT_NE(r, nullptr);
        play(std::string("[{\"tapText\": \"") +
             (r->Reaction == Class6::TypeOfReaction::Reversible ? "Reversible" : "Irreversible") +
             "\"}, {\"wait\": 3}]");
        if (i == 1) photograph("changes_sliding");
    }
    play(R"js([{"waitFor": "PlayAgainButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "5");
    EXPECT_TRUE(log_.sink->contains("YouWin"));
    photograph("changes_win");
    EXPECT_TRUE(shell::sentDataJournal().empty()) << "a win posts nothing";
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
    // Play again: a fresh game from its start panel.
    play(R"js([{"tap": "PlayAgainButton"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("OpenPanel"));
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "0");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ChangesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
