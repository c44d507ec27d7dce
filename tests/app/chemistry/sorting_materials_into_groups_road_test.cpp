// Sorting materials into groups through the real program in an offscreen window: log in as a grade 6
// student, open the chapter from the chapter list, read the pumpkin's answer, find the print, close
// the instructions and drop ten odd ones out in the dustbin; the win is recorded once. Screens are
// photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "pointer_steps.h"
#include "science/chemistry/sorting_materials/sorting_materials.h"
#include "standin/server.h"

namespace {

class SortingRoad : public apptest::GradeChapterRoad {
  protected:
    // A missing object counts as not shown.
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    // Returns script steps without the enclosing brackets. The position is projected when the
    // string is built, so build it just before playing it, with a main camera present.
    std::string tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}";
    }
};

TEST_P(SortingRoad, TenOddOnesOutInTheDustbinWinOnce) {
    start(6, "sorting_materials_into_groups", "Sorting Materials into Groups", "kabir6", "Kabir@123",
          "GameButton", "Chemistry", 60202);
    photograph("sorting_menu");
    play(R"js([{"tapText": "Fruit or vegetable?"}, {"waitFor": "CheckButton", "timeout": 60}, {"wait": 3},
        {"tap": "CheckButton"}, {"waitForText": "these are fruits and pumkin is vegetable "}, {"waitSeconds": 1.6}])js");
    photograph("sorting_learn");
    // The print is reported found while the instructions are still open; they are closed in the
    // next script, after their picture is taken.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Odd one out (AR)"}, {"waitFor": "CloseTutorialButton", "timeout": 60}, {"wait": 3},
        {"ar": "found"}, {"wait": 5}])js");
    photograph("sorting_instructions");
    play(R"js([{"tap": "CloseTutorialButton"}, {"wait": 5}])js");
    Class6::Handler* handler = Class6::Handler::Instance();
    // The play loop below relies on a full row being five objects.
    ASSERT_EQ(handler->ObjectList.size(), 5u);
    photograph("sorting_row");

    chemroad::Pointer pointer;
    engine::GameObject* bin = world().find("dustbin");
    ASSERT_NE(bin, nullptr);
    // The condition doubles as the player: each call may queue a drag, feeds one pointer step and
    // returns false until the score is reached.
    const bool won = apptest::frameUntil(
        *app_,
        [&] {
            // Checked before anything is queued, so no further drag starts once the score is ten.
            if (handler->score >= 10) return true;
            // Waits for the last drag to finish and for the row to hold five again before taking
            // the next object.
            if (!pointer.busy() && handler->ObjectList.size() == 5u) {
                // The test takes the last object in the list as the odd one out; the score and
                // health checks below would catch a wrong pick.
                const engine::Vector3 from = handler->ObjectList.back()->transform().position();
                engine::Vector3 to = bin->transform().position();
                // The end point is over the bin in x and z, but at the object's starting height
                // plus kLift, so the projection uses that height and not the bin's.
                to.y = from.y + Class6::selectbox::kLift;
                pointer.drag(from, to);
            }
            pointer.feed(world().input());
            return false;
        },
        240);
    EXPECT_TRUE(won);
    // Exactly ten with health at 3 shows that the loop stopped on the tenth point.
    EXPECT_EQ(handler->score, 10);
    EXPECT_EQ(handler->health, 3);
    play(R"js([{"waitFor": "KeepPlayingButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("GameComplete"));
    photograph("sorting_complete");
    size_t wins = 0;
    // Every entry must be a posted win for this game, so a stray record fails here, while the
    // count catches a missing or repeated win.
    for (const auto& e : shell::sentDataJournal()) {
        EXPECT_EQ(e.gameId, "60202");
        EXPECT_TRUE(e.won);
        EXPECT_TRUE(e.posted);
        ++wins;
    }
    EXPECT_EQ(wins, 1u);
    // The journal's posted flag and the requests that reached the server are checked separately:
    // the flag is set here, yet no result request is expected.
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty())
        << "grade 6 posts only with the PIN step's token";
}

// Runs the whole game in landscape and again in portrait, where the same world points project to
// different screen positions.
INSTANTIATE_TEST_SUITE_P(BothSizes, SortingRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
