// Grade 6's Whole Numbers through the real program in an offscreen window: log in as the grade 6
// student, with the grade's results token set as the PIN step would, open the chapter from the
// chapter list and play the plain game: a round answered right by jumps of the asked length, then
// three wrong rounds: the lose panel 1.5 s after the third and one lost result at the stand-in. Then
// play again, the menu and back to a fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/math/rect.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "grade_chapter_road.h"
#include "maths/numbers/number_line/number_line.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class6::linemanager;

class WholeNumbersRoad : public apptest::GradeChapterRoad {
  protected:
    void afterLogin(int) override { postWithTheStudentsToken(Class6::resultsToken); }
    void open() {
        start(6, "whole_numbers", "Whole Numbers", "kabir6", "Kabir@123", "PlayButton", "Maths", 60412);
    }
    linemanager* game() { return component<linemanager>("LineManager"); }
    void enterGame() {
        play(R"js([{"tap": "PlayButton"}, {"waitFor": "LineManager", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
    }
    // Drags the jump slider's handle along its track to `value`.
    void slide(int value) {
        engine::Slider& slider = *game()->_slider;
        engine::GameObject* handle = slider.handleRect.get();
        ASSERT_NE(handle, nullptr);
        const engine::Rect area = engine::screenRect(*handle->parent());
        const engine::Rect knob = engine::screenRect(*handle);
        const float fromX = knob.x + knob.width / 2, y = knob.y + knob.height / 2;
        const float n =
            (static_cast<float>(value) - slider.minValue()) / (slider.maxValue() - slider.minValue());
        const float toX = area.x + n * area.width;
        play("[{\"drag\": {\"from\": [" + std::to_string(fromX) + ", " + std::to_string(y) + "], \"to\": [" +
             std::to_string(toX) + ", " + std::to_string(y) + "], \"frames\": 12}}, {\"wait\": 2}]");
        ASSERT_EQ(slider.value(), static_cast<float>(value));
    }
    bool resting() {
        linemanager* m = game();
        engine::GameObject* ball = world().find("Ball");
        if (!m || !ball || !m->_ijump->TargetObjectTF) return false;
        const float off =
            (ball->transform().position() - m->_ijump->TargetObjectTF->transform().position()).magnitude();
        return off < 0.3f && ball->getComponent<engine::Rigidbody>()->velocity().magnitude() < 0.05f;
    }
    // The round answered with jumps of `length`: a tap on Jump, and the next once the ball rests.
    void answer(int length, bool photographFlight = false) {
        SCOPED_TRACE("distance " + std::to_string(game()->distancetravelled) + " in " +
                     std::to_string(game()->jumpleft) + " jumps of " + std::to_string(length));
        slide(length);
        const int jumps = game()->jumpleft;
        for (int i = 0; i < jumps; ++i) {
            const int left = game()->jumpleft;
            play(R"js([{"tap": "JumpButton"}, {"wait": 1}])js");
            ASSERT_EQ(game()->jumpleft, left - 1) << "press " << i + 1 << ", increment " << game()->increment;
            if (photographFlight && i == 0) {
                play(R"js([{"waitSeconds": 0.35}])js");
                photograph("wholes_flight");
            }
            if (i + 1 < jumps) {
                ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return resting(); })) << "jump " << i + 1;
            }
        }
    }
    // The next round has begun (2 s of game time after the last press, however slow the frames).
    void untilNextRound() {
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return game() && !game()->haschanged; }));
    }
    int askedLength() { return game()->distancetravelled / game()->jumpleft; }
    std::string textOf(const char* object) {
        auto* text = component<engine::Text>(object);
        return text ? text->text : std::string();
    }
    std::vector<nlohmann::json> posts() {
        std::vector<nlohmann::json> out;
        for (const auto& r : app_->server()->requestsTo(standin::Route::ResultPost))
            if (r.path == "/beta/api/Vemtora_game/")
                out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
};

TEST_P(WholeNumbersRoad, ARightRoundThenThreeWrongOnesLoseAndPostOnce) {
    open();
    photograph("wholes_menu");
    enterGame();
    photograph("wholes_start");
    linemanager* m = game();
    EXPECT_EQ(textOf("QuestionText"), "The Distance to be travelled by the ball is " +
                                          std::to_string(m->distancetravelled) +
                                          ".Complete the distance in " + std::to_string(m->jumpleft) +
                                          " jump. Set the length of the jump");

    // The pointer resting on a number shows its text and grows it; moved away, both go.
    engine::GameObject* five = world().find("Number5");
    ASSERT_NE(five, nullptr);
    play("[{\"drag\": {\"from\": [40, 300], \"to\": " + screenPoint(five->transform().position()) +
         ", \"frames\": 8}}, {\"wait\": 3}]");
    EXPECT_TRUE(shown("HoverText"));
    EXPECT_EQ(textOf("HoverText"), "5 is a whole number. Its predecessor is 4 and its successor is 6.");
    EXPECT_FLOAT_EQ(five->transform().localScale.x, 1.5f);
    photograph("wholes_hover");
    play(R"js([{"drag": {"from": [40, 300], "to": [40, 320], "frames": 4}}, {"wait": 3}])js");
    EXPECT_FALSE(shown("HoverText"));
    EXPECT_FLOAT_EQ(five->transform().localScale.x, 1.f);

    // Right: the asked length, jump after jump.
    const int distance = m->distancetravelled;
    answer(askedLength(), true);
    EXPECT_EQ(m->totalwin, 1);
    EXPECT_EQ(textOf("ScoreText"), "1");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return resting(); }));
    EXPECT_EQ(m->increment, distance);
    photograph("wholes_right");
    untilNextRound();
    EXPECT_EQ(m->increment, 0);
    EXPECT_EQ(textOf("JumpsText"), "Total jump: " + std::to_string(m->jumpleft));

    // Three wrong rounds: one more (or less) than asked.
    for (int round = 1; round <= 3; ++round) {
        const int length = askedLength();
        answer(length == 14 ? 13 : length + 1);
        EXPECT_EQ(m->totalhealth, 3 - round);
        if (round == 2) {
            ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return resting(); }));
            photograph("wholes_wrong");
        }
        if (round < 3) untilNextRound();
    }
    EXPECT_EQ(textOf("HealthText"), "0");
    play(R"js([{"waitSeconds": 1.2}])js");
    EXPECT_FALSE(shown("LosePanel"));
    play(R"js([{"waitFor": "LosePanel", "timeout": 60}, {"wait": 3}])js");
    photograph("wholes_lost");
    ASSERT_EQ(postsAnswered(1).size(), 1u);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0]["data"]["status"], false);
    EXPECT_EQ(posts()[0]["data"]["gameId"], "60412");
    EXPECT_EQ(posts()[0]["data"]["chapterName"], "Whole Numbers");
    EXPECT_EQ(posts()[0]["data"]["studentId"], userDetails::live()->studentId);

    // Play again: a fresh game after half a second; its own loss would not post a second time.
    play(R"js([{"tap": "ReplayButton"}, {"wait": 2}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return game() && game()->totalhealth == 3; }));
    play(R"js([{"wait": 3}])js");
    EXPECT_FALSE(shown("LosePanel"));
    answer(askedLength());
    EXPECT_EQ(game()->totalwin, 1);
    photograph("wholes_replayed");

    // The menu and back: a fresh game again, nothing more posted.
    play(R"js([{"waitSeconds": 2.2}, {"tap": "MenuButton"}, {"wait": 5}])js");
    EXPECT_TRUE(shown("PlayButton"));
    EXPECT_EQ(world().find("LineManager"), nullptr);
    enterGame();
    EXPECT_EQ(game()->totalwin, 0);
    EXPECT_EQ(game()->totalhealth, 3);
    EXPECT_EQ(posts().size(), 1u);
}

TEST_P(WholeNumbersRoad, InArTheLineWaitsForThePrint) {
    open();
    play(R"js([{"tap": "ArToggle"}, {"wait": 2}])js");
    enterGame();
    photograph("wholes_ar_waiting");
    play(R"js([{"ar": "found"}, {"wait": 5}])js");
    answer(askedLength());
    EXPECT_EQ(game()->totalwin, 1);
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return resting(); }));
    photograph("wholes_ar_right");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, WholeNumbersRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
