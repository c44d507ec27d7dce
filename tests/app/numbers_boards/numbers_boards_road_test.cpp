// The fraction boards, comparing fractions and the decimal tiles through the real program in an
// offscreen window: log in as a student of the chapter's grade, open the chapter from the chapter
// list, play its main road to the win, check what the stand-in received, and photograph the
// screens at a landscape and a portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "grade_chapter_road.h"
#include "maths/numbers/decimal_tiles/decimal_tiles.h"
#include "maths/numbers/fraction_board/board_class6.h"
#include "maths/numbers/fraction_board/board_class7.h"
#include "maths/numbers/fraction_compare/fraction_compare.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "road_support.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

class NumbersBoardsRoad : public apptest::GradeChapterRoad {
  protected:
    // Grades 6 and 7 post with the token the parent and PIN road leaves, which has no Maths
    // menus: the student's own token stands in for it, so the posts reach the stand-in.
    void afterLogin(int grade) override {
        // The next line reads through this pointer, so the login must have left live user details.
        // A failed ASSERT leaves only this hook, and the test itself goes on without the token.
        ASSERT_NE(userDetails::live(), nullptr);
        const std::string token = userDetails::live()->AccessToken;
        (grade == 6 ? Class6::resultsToken() : Class7::resultsToken()) = token;
    }
    // A tap where a 3D object appears on screen.
    static std::string tapAt(const engine::GameObject& o) {
        // The position is projected when the string is built, so the tap lands only if camera and
        // object have not moved by the time it is played. The text ends in a comma, so a further
        // step must follow to keep the script valid JSON.
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 2},";
    }
    // The result posts the stand-in received on `path`, as their records.
    std::vector<nlohmann::json> posts(const std::string& path) {
        std::vector<nlohmann::json> out;
        for (const auto& r : app_->server()->requestsTo(standin::Route::ResultPost))
            if (r.path == path) out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
    // Counts posts on any path, unlike posts(), and answers only that enough have come. The exact
    // number and the address are checked by the caller afterwards.
    bool postsArrived(size_t count) {
        return apptest::frameUntil(
            *app_, [&] { return app_->server()->requestsTo(standin::Route::ResultPost).size() >= count; });
    }

    // Ten fractions of the grade 6 board, each answered by tapping its cells and checking.
    void winBoard6(bool photographMarks) {
        // Each round expects the score to be exactly one higher than the last, so the board must
        // start from a score of 0, on the second call as well.
        for (int round = 0; round < 10; ++round) {
            auto* board = component<Class6::BoardManager>("Board");
            ASSERT_NE(board, nullptr);
            ASSERT_GE(board->numerator, 1);
            // The asked numerator is scaled to the board's cells: a numerator of 2 with a factor
            // of 3 taps Cell1 to Cell6.
            std::string steps = "[";
            for (int i = 1; i <= board->numerator * board->multipleFactor; ++i)
                steps += "{\"tap\": \"Cell" + std::to_string(i) + "\"}, {\"wait\": 2},";
            steps += "{\"wait\": 2}]";
            play(steps);
            auto* last = component<Class6::GridCell>(
                "Cell" + std::to_string(board->numerator * board->multipleFactor));
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->ThisMat()->color, last->SelectedColor) << "the last tapped cell shows its mark";
            if (photographMarks && round == 0) photograph("fractions6_marked");
            play(R"js([{"tap": "CheckButton"}, {"wait": 3}])js");
            std::string trace;
            for (const auto& l : log_.sink->lines())
                if (l.text.find("Cell") != std::string::npos || l.text.find("selected") != std::string::npos)
                    trace += l.text + "\n";
            // ASSERT returns from this helper only; the calling test then goes on to wait for the
            // winning text.
            ASSERT_EQ(board->Score, round + 1) << trace << board->Health;
        }
    }
};

TEST_P(NumbersBoardsRoad, TheGrade6BoardIsWonPlainThenInAr) {
    start(6, "fractions", "Fractions", "kabir6", "Kabir@123", "FractionsMenu");
    photograph("fractions6_menu");
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "TutorialClose"}, {"wait": 5}])js");
    photograph("fractions6_tutorial");
    play(R"js([{"tap": "TutorialClose"}, {"wait": 3}])js");
    winBoard6(true);
    play(R"js([{"waitForText": "YOU WON"}, {"wait": 2}])js");
    photograph("fractions6_won");
    ASSERT_TRUE(postsArrived(1));
    auto won = posts("/beta/api/Vemtora_game/");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["data"]["status"], true);
    EXPECT_EQ(won[0]["data"]["gameId"], "60417");

    // The AR version: nothing until the target is found, then the same play.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton"}, {"wait": 3},
        {"tap": "ArToggle"}, {"wait": 2}, {"tap": "PlayButton"}, {"waitFor": "TutorialClose"},
        {"wait": 30}])js");
    // The same pointer is read before and after the target is found: the numerator goes from 0 to
    // at least 1, which shows that no fraction is asked until then.
    auto* board = component<Class6::BoardManager>("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isAR);
    EXPECT_EQ(board->numerator, 0);
    photograph("fractions6_ar_waiting");
    play(R"js([{"ar": "found"}, {"wait": 5}, {"tap": "TutorialClose"}, {"wait": 3}])js");
    EXPECT_GE(board->numerator, 1);
    photograph("fractions6_ar_found");
    winBoard6(false);
    play(R"js([{"waitForText": "YOU WON"}, {"wait": 10}])js");
    // The scene's poster sent its one result already.
    EXPECT_EQ(posts("/beta/api/Vemtora_game/").size(), 1u);
}

TEST_P(NumbersBoardsRoad, TheGrade7BoardIsWonAndTheComparisonPlays) {
    start(7, "fractions_and_decimals", "Fractions and Decimals", "isha7", "Isha@123", "BoardButton");
    photograph("fractions7_menu");
    play(R"js([{"tap": "BoardButton"}, {"waitFor": "CheckButton"}, {"wait": 5}])js");
    EXPECT_EQ(world().scenes().activeSceneName(), "FractionsAndDecimalsBoard");
    // The grade 7 manager sits on the check button's own object, and the cells are found among
    // that object's children.
    auto* board = component<Class7::BoardManager>("CheckButton");
    ASSERT_NE(board, nullptr);
    engine::GameObject* check = world().find("CheckButton");
    for (int round = 0; round < 20; ++round) {
        std::string steps = "[";
        int marked = 0;
        for (auto* cell : check->getComponentsInChildren<Class7::GridCell>(false)) {
            // Stopping before the tap is added marks exactly the asked number of cells: numerator
            // 1 with factor 4 taps the first four.
            if (marked == board->numerator * board->multipleFactor) break;
            steps += tapAt(cell->gameObject());
            ++marked;
        }
        steps += "{\"wait\": 2}]";
        play(steps);
        if (round == 0) photograph("fractions7_board_marked");
        play("[" + tapAt(*check) + "{\"wait\": 2}]");
        ASSERT_EQ(board->Score, round + 1);
    }
    play(R"js([{"waitForText": "You Win"}, {"wait": 2}])js");
    photograph("fractions7_won");
    ASSERT_TRUE(postsArrived(1));
    auto won = posts("/beta/game/Vemtora_game/");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["data"]["status"], true);
    EXPECT_EQ(won[0]["data"]["gameId"], "70401");

    // The comparison: the sign that makes the pair true, dragged into the slot.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "CompareButton"}, {"wait": 3},
        {"tap": "CompareButton"}, {"waitFor": "ContinueButton"}, {"wait": 5}])js");
    photograph("compare7_front");
    play(R"js([{"tap": "ContinueButton"}, {"wait": 3}])js");
    // The bars and the three digits say what they count, whole on screen at either size.
    for (const char* name : {"HealthLabel", "ScoreLabel"}) {
        engine::GameObject* label = world().find(name);
        ASSERT_NE(label, nullptr) << name;
        const engine::Vector3 end = label->transform().position();
        // Anchored at its right end; "Health" is about 1.3 units long.
        const engine::Vector3 right = engine::Camera::main()->worldToScreenPoint(end);
        // The left end is projected separately because the label's length in pixels depends on the
        // camera and the window size. Only the anchor's height is tested below, not that of the
        // letters.
        const engine::Vector3 left =
            engine::Camera::main()->worldToScreenPoint(end - engine::Vector3(1.3f, 0.f, 0.f));
        EXPECT_GE(left.x, 0.f) << name;
        EXPECT_LE(right.x, static_cast<float>(GetParam().width)) << name;
        EXPECT_GE(right.y, 0.f) << name;
        EXPECT_LE(right.y, static_cast<float>(GetParam().height)) << name;
    }
    auto* lists = Class7::Lists::Instance.get();
    ASSERT_NE(lists, nullptr);
    for (int round = 0; round < 2; ++round) {
        // An equal pair fits neither of the two signs used here, so another pair is drawn before
        // the sign is chosen.
        if (lists->leftresult == lists->rightresult) {
            play(R"js([{"waitSeconds": 0.1}])js");
            lists->NewNumber();
        }
        const char* sign = lists->leftresult > lists->rightresult ? "GreaterSign" : "LessSign";
        const engine::Vector3 slot = world().find("Slot")->transform().position();
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(slot);
        if (round == 1) photograph("compare7_pair");
        play(std::string("[{\"drag\": {\"from\": \"") + sign + "\", \"to\": [" + std::to_string(p.x) + ", " +
             std::to_string(p.y) + "], \"frames\": 20}}, {\"wait\": 3}]");
        if (round == 1) photograph("compare7_right");
        // The pause lets the next pair arrive; without it the next round could read the results of
        // the pair just answered.
        play(R"js([{"waitSeconds": 1.2}])js");
    }
    // Two rounds are played but the expected value is 3, so a change to the number of rounds above
    // needs a new value here.
    EXPECT_EQ(Class7::Score::Instance->ScoreValue, 3);
}

TEST_P(NumbersBoardsRoad, TheDecimalTilesAreWonAndTheLearnPanelExplains) {
    start(6, "decimals", "Decimals", "kabir6", "Kabir@123", "LearnButton");
    photograph("decimals6_menu");
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnPanel"}, {"wait": 5}])js");
    auto* learn = component<Class6::DecimalLearn>("LearnPanel");
    ASSERT_NE(learn, nullptr);
    ASSERT_EQ(learn->tempNum.size(), 3u);
    play("[" + tapAt(learn->tempNum[0]->gameObject()) + "{\"wait\": 3}]");
    photograph("decimals6_learn");
    // The expected text comes from the same function, fed with the tapped tile's own fraction.
    // This proves that the tap chose the right tile, not that the wording is right.
    EXPECT_EQ(
        apptest::textOf(world(), "DescriptionText"),
        Class6::DecimalLearn::describeDecimal(learn->tempNum[0]->numerator, learn->tempNum[0]->denominator));

    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton"}, {"wait": 3},
        {"tap": "PlayButton"}, {"waitFor": "CheckButton"}, {"wait": 5}])js");
    auto* game = component<Class6::DecimalScript>("TileBoard");
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->objList.empty());
    std::string steps = "[";
    for (const auto& tile : game->objList) {
        auto* p = tile->getComponent<Class6::Propert>();
        // The casts avoid integer division, which would turn 1/2 into 0. Exact comparison works
        // because equal fractions round to the same float: 1/2 and 5/10 both give 0.5, so both
        // tiles are tapped when that is the question.
        if (static_cast<float>(p->numerator) / static_cast<float>(p->denominator) == game->ques)
            steps += tapAt(*tile);
    }
    steps += "{\"wait\": 2}]";
    play(steps);
    photograph("decimals6_marked");
    play(R"js([{"tap": "CheckButton"}, {"waitForText": "Nice Job !!"}, {"wait": 2}])js");
    photograph("decimals6_won");
    ASSERT_TRUE(postsArrived(1));
    auto won = posts("/beta/api/Vemtora_game/");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["data"]["status"], true);
    EXPECT_EQ(won[0]["data"]["gameId"], "60418");
}

// Each of the three tests runs once per size, and the label check reads the current size through
// GetParam.
INSTANTIATE_TEST_SUITE_P(Sizes, NumbersBoardsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
