// The multiples grid, the x-and-y grids, the square root and the cube root chapters through the real
// program in an offscreen window: log in as a student of the chapter's grade, open the chapter from
// the chapter list, play its main road to the right answer, check what was reported, and photograph
// the screens at a landscape and a portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "grade_chapter_road.h"
#include "maths/numbers/cube_root/cube_root.h"
#include "maths/numbers/multiples_grid/multiples_grid.h"
#include "maths/numbers/square_root/square_root.h"
#include "maths/numbers/xy_grids/xy_grids.h"
#include "road_support.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

class NumbersGridsRoad : public apptest::GradeChapterRoad {
  protected:
    // A tap where a 3D object appears on screen (objects made from one template share a name).
    std::string tapAt(const engine::GameObject& o) {
        // The step carries no trailing comma, so callers add the separators themselves. The point
        // is fixed when the string is built, so an object that moves afterwards is missed.
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 2}";
    }
    // Grade 6's poster sends only with the token of the parent and PIN road, which has no Maths: on
    // the student road each report is its logged record, and the stand-in receives nothing.
    std::vector<nlohmann::json> loggedRecords(const std::string& gameId) {
        std::vector<nlohmann::json> out;
        for (const auto& line : log_.sink->lines()) {
            if (line.level != engine::LogLevel::Info || line.text.find("\"gameId\"") == std::string::npos)
                continue;
            // A line can contain the quoted key and still not be JSON; parsing without exceptions
            // then yields a discarded value, which is skipped. In an object without data or gameId
            // the lookup gives null and does not match.
            auto record = nlohmann::json::parse(line.text, nullptr, false);
            if (!record.is_discarded() && record["data"]["gameId"] == gameId) out.push_back(record);
        }
        return out;
    }
};

TEST_P(NumbersGridsRoad, EveryMultipleMarkedIsTheRightAnswer) {
    start(6, "playing_with_numbers_6", "Playing with Numbers", "kabir6", "Kabir@123", "SubmitButton");
    play(R"js([{"waitSeconds": 4}])js");  // the tiles appear one by one
    EXPECT_EQ(world().scenes().activeSceneName(), "PlayingWithNumbers6");
    auto* manager = component<Class6::PlayingWithNumbers::c_gameManager>("GameManager");
    ASSERT_NE(manager, nullptr);
    const int n = manager->questionVal;
    std::string steps = "[";
    // Tiles are named by their number, so the multiples are tapped directly: for 7, Tile7, Tile14
    // and on to Tile98, fourteen in all. The question must be above 0, or the loop would not end.
    for (int k = n; k <= 100; k += n) steps += "{\"tap\": \"Tile" + std::to_string(k) + "\"}, {\"wait\": 2},";
    steps += "{\"wait\": 2}]";
    play(steps);
    photograph("multiples_marked");
    play(R"js([{"tap": "SubmitButton"}, {"waitForText": "Right Answer..."}])js");
    photograph("multiples_right");
    EXPECT_EQ(manager->score, 1);
    const auto records = loggedRecords("60413");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["status"], true);
    EXPECT_EQ(records[0]["data"]["chapterName"], "Playing with Numbers");
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());

    // The field is tapped before typing to give it the focus. The text must list repeated primes,
    // since 2 x 2 x 5 x 5 is 100.
    play(R"js([{"tap": "LearnButton"}, {"wait": 3}, {"tap": "NumberField"}, {"type": "100"}, {"wait": 2},
        {"tap": "FactorsButton"}, {"waitForText": "Prime factors of 100 are : 2 x 2 x 5 x 5"}])js");
    photograph("multiples_learn");
}

TEST_P(NumbersGridsRoad, TenRightPairsOnTheTwoGridsWin) {
    start(6, "algebra", "Algebra", "kabir6", "Kabir@123", "TutorialCloseButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "Algebra");
    photograph("grids_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 3}])js");
    auto* manager = component<Class6::c_M611Manager>("GameManager");
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 10; ++i) {
        // The arrays are read afresh each round. The first entry of each is taken as a right pair,
        // and the wait for CORRECT confirms it.
        ASSERT_EQ(manager->xobjArray.size(), 15u);
        play("[" + tapAt(manager->xobjArray[0]->gameObject()) + "," +
             tapAt(manager->yobjArray[0]->gameObject()) + "]");
        if (i == 0) photograph("grids_picked");
        play(R"js([{"tap": "SubmitButton"}, {"waitForText": "CORRECT"}])js");
        if (i == 0) photograph("grids_correct");
        // The pause lets the verdict pass and the next round begin before the arrays are read
        // again.
        play(R"js([{"waitSeconds": 1.3}])js");
    }
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 10");
    // One record after ten rounds shows that the report is made for the whole game and not for
    // each pair.
    const auto records = loggedRecords("60421");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["status"], true);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
    // With X4 chosen the x term is shown as 16, leaving 5y = 15 and so y = 3.
    play(R"js([{"tap": "LearnButton"}, {"wait": 3}, {"tap": "X4"}, {"wait": 2}])js");
    EXPECT_EQ(apptest::textOf(world(), "LearnQuestion"), "16 + 5y = 31");
    photograph("grids_learn");
}

TEST_P(NumbersGridsRoad, TheTwoDigitsOfTheRootCheckRightInBothVersions) {
    start(8, "squares_and_square_roots", "Squares and Square Roots", "tara8", "Tara@123", "PlayButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "SquaresAndSquareRoots");
    photograph("square_menu");
    // The plain version runs first. Each pass has to close its result and end in the menu, where
    // the next pass finds its button.
    for (bool ar : {false, true}) {
        SCOPED_TRACE(ar ? "AR" : "plain");
        play(std::string("[{\"tap\": \"") + (ar ? "PlayARButton" : "PlayButton") +
             "\"}, {\"waitFor\": \"CheckButton\", \"timeout\": 60}, {\"wait\": 5}]");
        auto* manager = component<Class8::SquareClass8::SquareManager>("SquareManager");
        ASSERT_NE(manager, nullptr);
        if (ar) {
            EXPECT_TRUE(manager->Numbers.empty()) << "nothing before the target is found";
            engine::GameObject* hint = world().find("ScanHint");
            ASSERT_NE(hint, nullptr);
            EXPECT_TRUE(hint->activeInHierarchy());
            photograph("square_ar_waiting");
            play(R"js([{"ar": "found"}, {"wait": 5}])js");
            EXPECT_FALSE(hint->activeInHierarchy()) << "the hint goes once the target is found";
        }
        ASSERT_EQ(manager->Numbers.size(), 9u);
        const int r = manager->squareRoot;
        // The nine tiles are taken as the digits 1 to 9 in order, so digit d is at index d - 1: a
        // root of 47 taps index 3, then index 6. Both digits must be nonzero, since 0 would give
        // -1 before the cast.
        play("[" + tapAt(*manager->Numbers[static_cast<size_t>(r / 10 - 1)]) + "]");
        // This tap is its own script, so its position is projected after the first tap has been
        // played.
        play("[" + tapAt(*manager->Numbers[static_cast<size_t>(r % 10 - 1)]) + "]");
        if (!ar) photograph("square_steps");
        play(R"js([{"tap": "CheckButton"}, {"waitForText": "Nice Job !!"}, {"wait": 2}])js");
        photograph(ar ? "square_ar_right" : "square_right");
        play(R"js([{"tap": "CloseResultButton"}, {"wait": 2}, {"tap": "MenuButton"},
            {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");
    }
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "StepButton1", "timeout": 60}, {"wait": 3},
        {"tap": "StepButton3"}, {"wait": 2}])js");
    photograph("square_learn");
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 posts nothing";
}

TEST_P(NumbersGridsRoad, ThreeCubesShowingTheRootCheckRight) {
    start(8, "cubes_and_cube_roots", "Cubes and Cube Roots", "tara8", "Tara@123", "CheckButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "CubesAndCubeRoots");
    auto* manager = component<Class8::CubeManager>("CubeManager");
    ASSERT_NE(manager, nullptr);
    std::string steps = "[";
    int picked = 0;
    for (auto& c : manager->cubecontainer) {
        if (picked == 3 || c->value != manager->number) continue;
        steps += tapAt(c->gameObject()) + ",";
        ++picked;
    }
    // Every row holds the root, so three are there.
    ASSERT_EQ(picked, 3);
    play(steps + "{\"wait\": 2}]");
    // The text shows the product of the three picked cubes: a root of 4 is expected to give 64.
    const int n = manager->number;
    EXPECT_EQ(apptest::textOf(world(), "AnswerText"), "Result =" + std::to_string(n * n * n));
    photograph("cube_selected");
    play(R"js([{"tap": "CheckButton"}, {"waitSeconds": 2.5}])js");
    engine::GameObject* panel = world().find("ResultPanel");
    ASSERT_NE(panel, nullptr);
    // The panel is read after the fixed pause above, and its parents must be active too for this
    // to hold.
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(apptest::textOf(world(), "ResultText"), "Nice Job !!");
    photograph("cube_right");
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 posts nothing";
}

// Each of the four tests runs once per size, eight runs in all.
INSTANTIATE_TEST_SUITE_P(BothSizes, NumbersGridsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
