// Grade 7's Simple Equations through the real program in an offscreen window: the grade 7 student
// opens the chapter from the chapter list, solves the learn panel's equation step by step, then
// plays the plain catch game: the basket is dragged under the falling number that solves its
// equation twenty times, and the won result reaches the stand-in. Then three wrong catches lose
// with nothing more sent, "Try again" starts over, the menu and back opens a fresh game, and the AR
// game waits for its print. Photographed at both sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "engine/store/preferences.h"
#include "grade_chapter_road.h"
#include "maths/numbers/simple_equation_catch/simple_equation_catch.h"
#include "play/results/result_journal.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class7::c_GameManager;
using Class7::c_Valuescript;

// Half the basket's width plus half a number's: closer than this in x, a number lands in it.
constexpr float kReach = 2.f + 0.6f + 0.2f;
// Heights between which a number is touching the basket's band (it rides at -3.33).
constexpr float kBandTop = -2.3f;
constexpr float kBandBottom = -4.35f;

class SimpleEquationsRoad : public apptest::GradeChapterRoad {
  protected:
    void afterLogin(int) override { postWithTheStudentsToken(Class7::resultsToken); }
    void open() {
        start(7, "simple_equations", "Simple Equations", "isha7", "Isha@123", "PlayButton", "Maths", 70414);
    }
    c_GameManager* game() { return component<c_GameManager>("GameManager"); }
    void enterGame() {
        play(R"js([{"tap": "PlayButton"}, {"waitFor": "GameManager", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
    }
    int solution() {
        c_GameManager* m = game();
        return m->g_Equation[static_cast<size_t>(m->index)].solution;
    }
    int judged() {
        c_GameManager* m = game();
        return m->score + (3 - m->lives);
    }
    struct Falling {
        c_Valuescript* number;
        engine::Vector3 at;
        bool right;
    };
    std::vector<Falling> falling() {
        std::vector<Falling> out;
        c_GameManager* m = game();
        for (auto& v : m->g_ValueArray)
            if (v && v->gameObject().activeSelf())
                out.push_back({v.get(), v->transform().position(), v->g_value() == solution()});
        return out;
    }
    // Whether moving the basket from `from` to `to` now sweeps across a number of the unwanted kind
    // touching its band.
    static bool sweepMeets(const std::vector<Falling>& all, float from, float to, bool right) {
        const float lo = std::min(from, to) - kReach, hi = std::max(from, to) + kReach;
        for (const Falling& f : all)
            if (f.right != right && f.at.y >= kBandBottom && f.at.y <= kBandTop && f.at.x > lo && f.at.x < hi)
                return true;
        return false;
    }
    // Seconds until the first number of the unwanted kind lands where the basket stands at `x` (0 for
    // one touching it now; a long time for none).
    static float danger(const std::vector<Falling>& all, float x, bool right) {
        float soonest = 100.f;
        for (const Falling& f : all)
            if (f.right != right && f.at.y >= kBandBottom && std::fabs(f.at.x - x) < kReach)
                soonest = std::min(soonest, std::max(0.f, (f.at.y - kBandTop) / 1.5f));
        return soonest;
    }
    // Where the basket goes next: under the lowest number of the wanted kind when nothing else lands
    // there first and the way is clear, else where the next unwanted landing is furthest off.
    float steer(bool right) {
        const std::vector<Falling> all = falling();
        const float x = game()->Basket->transform().position().x;
        const Falling* best = nullptr;
        for (const Falling& f : all) {
            const float fx = std::clamp(f.at.x, -8.4f, 8.4f);
            const float landsIn = (f.at.y - kBandTop) / 1.5f;
            if (f.right == right && landsIn > 0.f && f.at.y < 8.5f && !sweepMeets(all, x, fx, right) &&
                danger(all, fx, right) > landsIn + 0.2f && (!best || f.at.y < best->at.y))
                best = &f;
        }
        // Under it already, or on the way: a wanted number in the band stays where it is.
        if (best) return std::clamp(best->at.x, -8.4f, 8.4f);
        const float here = danger(all, x, right);
        if (here > 2.4f) return x;
        float safest = x, longest = here;
        for (float c = -8.4f; c <= 8.41f; c += 0.3f) {
            if (sweepMeets(all, x, c, right)) continue;
            const float d = danger(all, c, right);
            if (d > longest + 0.05f) longest = d, safest = c;
        }
        return safest;
    }
    // Steers the basket, as a player would, until a number of the wanted kind is caught and judged.
    void catchOne(bool right) {
        const int before = judged();
        const int lives = game()->lives;
        for (int step = 0; step < 20000 && judged() == before; ++step) {
            c_GameManager* m = game();
            const engine::Vector3 from = m->Basket->transform().position();
            const float to = steer(right);
            if (std::fabs(to - from.x) < 0.2f) {
                play(R"js([{"wait": 2}])js");
                continue;
            }
            play("[{\"drag\": {\"from\": " + screenPoint(from) +
                 ", \"to\": " + screenPoint(engine::Vector3(to, from.y, 0.f)) + ", \"frames\": 6}}]");
        }
        ASSERT_NE(judged(), before) << "no catch";
        if (right) {
            ASSERT_EQ(game()->lives, lives) << "a wrong number fell in";
        } else {
            ASSERT_EQ(game()->lives, lives - 1) << "a right number fell in";
        }
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "70414") ++n;
        return n;
    }
    std::string equation() { return game()->g_equationField->text; }
};

TEST_P(SimpleEquationsRoad, TwentyRightCatchesWinThenALossTryAgainAndBack) {
    open();
    EXPECT_EQ(world().scenes().activeSceneName(), "SimpleEquations");
    photograph("simpleeq_menu");

    // Learn: the explanation, then the four steps in turn.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 5}])js");
    EXPECT_TRUE(shown("InfoPanel"));
    photograph("simpleeq_learn_info");
    play(R"js([{"tap": "SolveButton"}, {"wait": 3}, {"tap": "Step2Button"}, {"wait": 3},
        {"tap": "Step1Button"}, {"wait": 3}, {"tap": "Step2Button"}, {"wait": 3}])js");
    EXPECT_EQ(component<engine::TextMesh>("Equation")->text, "5(x-4) = 25");
    photograph("simpleeq_learn_steps");
    play(R"js([{"tap": "Step3Button"}, {"wait": 3}, {"tap": "Step4Button"}, {"wait": 3}])js");
    EXPECT_EQ(component<engine::TextMesh>("Equation")->text, "x = 9");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // The game: twenty right catches.
    enterGame();
    c_GameManager* m = game();
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 0");
    EXPECT_EQ(apptest::textOf(world(), "LivesText"), "LIVES : 3");
    play(R"js([{"wait": 150}])js");
    photograph("simpleeq_game");
    for (int i = 0; i < 20; ++i) {
        const std::string asked = equation();
        catchOne(true);
        ASSERT_EQ(m->score, i + 1) << "caught under " << asked;
        ASSERT_EQ(m->lives, 3);
    }
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 20");
    const auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"].value("gameId", std::string()), "70414");
    EXPECT_EQ(posts[0]["data"].value("status", false), true);
    EXPECT_EQ(journaled(), 1);
    // Play goes on past the win.
    EXPECT_FALSE(shown("GameOverPanel"));
    play(R"js([{"wait": 200}])js");
    photograph("simpleeq_won_playing");

    // Three wrong catches: the game stops, the loss is not sent (the scene's result was the win).
    for (int i = 0; i < 3; ++i) catchOne(false);
    play(R"js([{"wait": 3}])js");
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(apptest::textOf(world(), "LivesText"), "LIVES : 0");
    photograph("simpleeq_lost");
    EXPECT_EQ(journaled(), 2);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_EQ(app_->server()->requestsTo(standin::Route::ResultPost).size(), 1u);

    // Try again: a fresh game whose first number comes at once.
    play(R"js([{"tap": "RetryButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(apptest::textOf(world(), "LivesText"), "LIVES : 3");
    catchOne(true);
    EXPECT_EQ(m->score, 1);

    // Away to the menu and back: a fresh game that plays.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");
    enterGame();
    m = game();
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 0");
    catchOne(true);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(app_->server()->requestsTo(standin::Route::ResultPost).size(), 1u);
}

TEST_P(SimpleEquationsRoad, InArTheNumbersWaitForThePrint) {
    open();
    play(R"js([{"tap": "ArToggle"}, {"wait": 2}])js");
    enterGame();
    c_GameManager* m = game();
    play(R"js([{"wait": 120}])js");
    EXPECT_FALSE(m->_TrackFound);
    for (auto& v : m->g_ValueArray) EXPECT_FALSE(v->gameObject().activeSelf());
    play(R"js([{"ar": "found"}, {"wait": 200}])js");
    EXPECT_TRUE(m->_TrackFound);
    int falling = 0;
    for (auto& v : m->g_ValueArray) falling += v->gameObject().activeSelf() ? 1 : 0;
    EXPECT_GE(falling, 1);
    photograph("simpleeq_ar");
    catchOne(true);
    EXPECT_EQ(m->score, 1);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SimpleEquationsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
