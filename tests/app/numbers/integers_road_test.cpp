// Grade 6's Integers through the real program in an offscreen window: the grade 6 student opens
// the chapter from the chapter list, reads two sign rules in the learn panel, and in the plain game
// walks the character to the answer and submits: "CORRECT", and the won post reaches the stand-in
// (the student's own token stands in for the PIN step's). Three wrong answers end the game;
// Restart starts a fresh one. The menu leaves, the game opened again starts fresh, and the AR game
// plays on its print. Photographed at both sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "grade_chapter_road.h"
#include "maths/numbers/integer_line/integer_line.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class6::c_M66Learn;
using Class6::c_M66Manager;
using Class6::integerJump;

class IntegersRoad : public apptest::GradeChapterRoad {
  protected:
    void afterLogin(int) override { postWithTheStudentsToken(Class6::resultsToken); }
    c_M66Manager* game() { return component<c_M66Manager>("GameManager"); }
    integerJump* walker() { return component<integerJump>("Character"); }
    void openFromMenu(const std::string& caption) {
        play(R"js([{"tapText": ")js" + caption +
             R"js("}, {"waitFor": "GameManager", "timeout": 120}, {"wait": 5}])js");
    }
    void backToMenu() {
        play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 120}, {"wait": 3}])js");
    }
    // The integer the character stands on.
    int standsOn() { return walker()->currentIndex - 7; }
    // Walks the character with the buttons to the point of `n`.
    void walkTo(int n) {
        for (int i = 0; i < 16 && standsOn() != n; ++i)
            play(std::string(R"js([{"tap": ")js") + (standsOn() < n ? "RightButton" : "LeftButton") +
                 R"js("}, {"waitSeconds": 1.5}])js");
        ASSERT_EQ(standsOn(), n);
    }
    void submit() { play(R"js([{"tap": "SubmitButton"}, {"waitSeconds": 0.2}])js"); }
    std::string verdict() { return game()->resultText->text; }
    // Lets the verdict's second pass until the next question stands.
    void nextQuestion() {
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !shown("ResultPanel") && standsOn() == 0; }))
            << "no next question";
    }
    // The result posts at the stand-in, once `count` of them have arrived.
    std::vector<nlohmann::json> postsArrived(size_t count) {
        EXPECT_TRUE(apptest::frameUntil(*app_, [&] { return posts().size() >= count; }))
            << "no result post " << count;
        return posts();
    }
    std::vector<nlohmann::json> posts() {
        std::vector<nlohmann::json> out;
        for (const auto& r : app_->server()->requestsTo(standin::Route::ResultPost))
            if (r.path == "/beta/api/Vemtora_game/")
                out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
};

TEST_P(IntegersRoad, WalkToTheAnswerLoseRestartLeaveAndPlayInAr) {
    start(6, "integers", "Integers", "kabir6", "Kabir@123", "PlayButton", "Maths", 60416);
    EXPECT_EQ(world().scenes().activeSceneName(), "Integers");
    photograph("integers_menu");

    // The learn panel: two combinations and their rules.
    play(R"js([{"tap": "LearnButton"}, {"wait": 1}, {"tap": "CheckRuleButton"}, {"wait": 1}])js");
    c_M66Learn* learn = component<c_M66Learn>("Learn");
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->ruleText->text,
              "Add the absolute value of first integer to the absolute value of second integer.");
    play(R"js([{"tap": "FirstButton"}, {"wait": 1}, {"tap": "SignButton"}, {"wait": 1}])js");
    EXPECT_EQ(learn->ruleText->text, "");
    play(R"js([{"tap": "CheckRuleButton"}, {"wait": 1}])js");
    EXPECT_EQ(learn->ruleText->text,
              "Add the absolute values of both integers. The sign of the result will be negative");
    photograph("integers_learn");
    play(R"js([{"tap": "CloseLearnButton"}, {"wait": 1}])js");

    // The plain game: walk to the answer and submit.
    openFromMenu("Play");
    EXPECT_EQ(world().scenes().activeSceneName(), "Integers_3D");
    c_M66Manager* m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(standsOn(), 0);
    photograph("integers_game");
    const int answer = m->result;
    walkTo(answer);
    photograph("integers_walked");
    submit();
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_EQ(m->score, 1);
    photograph("integers_correct");
    const std::vector<nlohmann::json> won = postsArrived(1);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["data"]["status"], true);
    EXPECT_EQ(won[0]["data"]["gameId"], "60416");
    nextQuestion();

    // Three wrong answers end the game; nothing more is posted in this scene.
    for (int i = 0; i < 3; ++i) {
        walkTo(m->result == 7 ? 6 : m->result + 1);
        submit();
        EXPECT_EQ(verdict(), "WRONG");
        if (i == 0) photograph("integers_wrong");
        if (i < 2) nextQuestion();
    }
    EXPECT_EQ(m->lives, 0);
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("GameUI"));
    photograph("integers_game_over");
    play(R"js([{"tap": "RestartButton"}, {"wait": 2}])js");
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
    walkTo(m->result);
    submit();
    EXPECT_EQ(verdict(), "CORRECT");
    EXPECT_EQ(posts().size(), 1u);

    // Leaving and coming back: a fresh game, whose first answer is posted again.
    backToMenu();
    openFromMenu("Play");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    walkTo(m->result);
    submit();
    EXPECT_EQ(verdict(), "CORRECT");
    const std::vector<nlohmann::json> again = postsArrived(2);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]["data"]["status"], true);

    // The AR game on its print.
    backToMenu();
    openFromMenu("Play in AR");
    EXPECT_EQ(world().scenes().activeSceneName(), "Integers_AR");
    play(R"js([{"ar": "found"}, {"wait": 3}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    walkTo(m->result == 7 ? 6 : m->result + 1);
    photograph("integers_ar_walked");
    submit();
    EXPECT_EQ(verdict(), "WRONG");
    photograph("integers_ar_wrong");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, IntegersRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
