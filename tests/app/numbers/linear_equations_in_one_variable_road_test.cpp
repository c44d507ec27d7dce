// Grade 8's Linear Equations in One Variable through the real program in an offscreen window: the
// grade 8 student opens the chapter from the chapter list and plays the plain catch game, dragging
// the tray under the falling numbers: a wrong catch costs a life, ten right ones show the end panel;
// nothing reaches the stand-in. Replay, three wrong catches lose and Replay starts again; the menu,
// the learn steps, the game opened afresh and the AR version on its print. Photographed at both
// sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "grade_chapter_road.h"
#include "maths/numbers/common/panels.h"
#include "maths/numbers/linear_equation_catch/linear_equation_catch.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::c_M82_Manager;
using Class8::c_M82_Nums;

class LinearEquationsRoad : public apptest::GradeChapterRoad {
  protected:
    // Half the tray and half a number, with a little to spare: closer, a number coming down is caught.
    static constexpr float kReach = 2.f + 0.55f + 0.1f;
    // Game seconds a right catch may take: a full round of ten releases and a fall, twice.
    static constexpr double kCatchSeconds = 300;

    void open() {
        start(8, "linear_equations_in_one_variable", "Linear Equations in One Variable", "tara8", "Tara@123",
              "PlayButton", "Maths", 80412);
    }
    c_M82_Manager* game() { return component<c_M82_Manager>("GameManager"); }
    void enterGame() {
        play(R"js([{"tap": "PlayButton"}, {"waitFor": "GameManager", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
    }
    engine::GameObject& tray() { return game()->playObj->gameObject(); }
    float trayX() { return tray().transform().position().x; }
    float trayY() { return tray().transform().position().y; }
    static float xOf(const c_M82_Nums& n) { return n.gameObject().transform().position().x; }
    static float yOf(const c_M82_Nums& n) { return n.gameObject().transform().position().y; }
    std::vector<c_M82_Nums*> within(float lo, float hi) {
        std::vector<c_M82_Nums*> found;
        for (auto& n : game()->numberList)
            if (n && n->gameObject().activeSelf() && yOf(*n) > trayY() + lo && yOf(*n) < trayY() + hi)
                found.push_back(n.get());
        return found;
    }
    // The next number down to the tray, when it is what `right` asks and high enough to get under.
    c_M82_Nums* nextToCatch(bool right) {
        c_M82_Nums* lowest = nullptr;
        for (c_M82_Nums* n : within(-1.f, 100.f))
            if (!lowest || yOf(*n) < yOf(*lowest)) lowest = n;
        if (!lowest || (lowest->val() == game()->x) != right || yOf(*lowest) < trayY() + 1.5f) return nullptr;
        return lowest;
    }
    bool threatened() {
        for (c_M82_Nums* n : within(-1.f, 3.5f))
            if (std::abs(xOf(*n) - trayX()) < kReach) return true;
        return false;
    }
    // Drags the tray sideways to `x` with the finger, as a student would.
    void moveTray(float x) {
        const engine::Vector3 from = tray().transform().position();
        play("[{\"drag\": {\"from\": " + screenPoint(from) +
             ", \"to\": " + screenPoint(engine::Vector3(x, from.y, from.z)) + ", \"frames\": 4}}]");
    }
    // Out of the way of what is coming, along a path no number at the tray's height blocks.
    void dodge() {
        const float reach = kReach, w = game()->WidthX, now = trayX();
        const std::vector<c_M82_Nums*> coming = within(-1.f, 3.5f), level = within(-1.f, 1.3f);
        float best = now, bestGap = -1.f;
        for (int i = 0; i <= 40; ++i) {
            const float x = -w + w * static_cast<float>(i) / 20.f;
            if (std::any_of(level.begin(), level.end(), [&](c_M82_Nums* n) {
                    return xOf(*n) > std::min(x, now) - reach && xOf(*n) < std::max(x, now) + reach;
                }))
                continue;
            float gap = 100.f;
            for (c_M82_Nums* n : coming) gap = std::min(gap, std::abs(xOf(*n) - x));
            if (gap > bestGap) best = x, bestGap = gap;
        }
        moveTray(best);
    }
    // Waits for a number of the kind asked, keeping clear of the others, catches it and waits for
    // the verdict.
    void catchOne(bool right) {
        c_M82_Manager* m = game();
        const int before = m->score + m->lives;
        c_M82_Nums* n = nullptr;
        for (int moves = 0; !n; ++moves) {
            ASSERT_LT(moves, 2000) << "nothing to catch";
            ASSERT_TRUE(apptest::frameUntil(
                *app_, [&] { return (n = nextToCatch(right)) != nullptr || threatened(); }, kCatchSeconds));
            if (!n) dodge();
        }
        ASSERT_EQ(m->score + m->lives, before) << "caught on the way";
        moveTray(xOf(*n));
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return m->score + m->lives != before; }))
            << "the tray missed";
    }
    // The verdict's 1.5 s with the tray kept clear, until the next equation.
    void afterVerdict() {
        c_M82_Manager* m = game();
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] {
            if (threatened() && m->lives > 0) dodge();
            return !m->resultRightPanel->activeSelf() && !m->resultWrongPanel->activeSelf();
        }));
    }
    std::string textOf(const char* object) {
        auto* text = component<engine::Text>(object);
        return text ? text->text : std::string();
    }
    int journaled(bool won) {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80412" && e.won == won) {
                EXPECT_FALSE(e.posted);
                ++n;
            }
        return n;
    }
    size_t posts() { return app_->server()->requestsTo(standin::Route::ResultPost).size(); }
};

TEST_P(LinearEquationsRoad, TenRightCatchesEndTheGameAndNothingIsPosted) {
    open();
    photograph("lineq_menu");
    enterGame();
    c_M82_Manager* m = game();
    EXPECT_TRUE(m->isNormal);
    EXPECT_EQ(textOf("ScoreText"), "SCORE : 0");
    EXPECT_EQ(textOf("LivesText"), "LIVES : 3");
    EXPECT_EQ(m->questionText->text,
              (Class8::LinearEquation{m->A, m->B, m->C, m->N, m->Ax, m->Mx, m->x}.text()));
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !within(2.f, 8.f).empty(); }));
    photograph("lineq_falling");

    // A wrong catch costs a life.
    catchOne(false);
    EXPECT_EQ(m->lives, 2);
    EXPECT_TRUE(m->resultWrongPanel->activeSelf());
    photograph("lineq_wrong");
    afterVerdict();

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        catchOne(true);
        ASSERT_EQ(m->score, i + 1);
        if (i == 0) photograph("lineq_right");
        if (i < 9) afterVerdict();
    }
    EXPECT_TRUE(m->gameOverPanel->activeSelf());
    EXPECT_FALSE(m->gamePanel->activeSelf());
    EXPECT_EQ(numbers::panelText(m->gameOverPanel.get()), c_M82_Manager::kWinLine);
    photograph("lineq_won");
    EXPECT_EQ(journaled(true), 1);
    EXPECT_EQ(journaled(false), 0);
    EXPECT_EQ(posts(), 0u) << "grade 8 sends nothing";

    // Replay, then three wrong catches lose: the tray hidden, nothing falls.
    play(R"js([{"tap": "ReplayButton"}, {"wait": 5}])js");
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    EXPECT_TRUE(tray().activeSelf());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        catchOne(false);
        if (i < 2) afterVerdict();
    }
    EXPECT_EQ(m->lives, 0);
    EXPECT_FALSE(tray().activeSelf());
    EXPECT_EQ(numbers::panelText(m->gameOverPanel.get()), c_M82_Manager::kLossLine);
    photograph("lineq_lost");
    EXPECT_EQ(journaled(false), 1);
    play(R"js([{"tap": "ReplayButton"}, {"wait": 5}])js");
    EXPECT_TRUE(tray().activeSelf());
    EXPECT_EQ(textOf("LivesText"), "LIVES : 3");
    catchOne(true);
    EXPECT_EQ(m->score, 1);

    // The menu, the learn steps, and back to a fresh game.
    play(
        R"js([{"tap": "MenuButton"}, {"wait": 5}, {"tap": "LearnButton"}, {"waitFor": "Learn", "timeout": 60},
               {"wait": 5}, {"tap": "StepButton1"}, {"wait": 5}, {"tap": "StepButton2"}, {"wait": 5}])js");
    auto* learn = component<Class8::c_M82_Learn>("Learn");
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->index, 2);
    EXPECT_EQ(textOf("HintText"), Class8::c_M82_Learn::hint(2));
    photograph("lineq_learn");
    play(R"js([{"tap": "MenuButton"}, {"wait": 5}])js");
    enterGame();
    EXPECT_EQ(game()->score, 0);
    EXPECT_EQ(game()->lives, 3);
    EXPECT_EQ(posts(), 0u);
}

TEST_P(LinearEquationsRoad, InArTheNumbersFallOnThePrint) {
    open();
    play(R"js([{"tap": "ArToggle"}, {"wait": 2}])js");
    enterGame();
    c_M82_Manager* m = game();
    EXPECT_FALSE(m->isNormal);
    play(R"js([{"waitSeconds": 4}])js");
    EXPECT_TRUE(within(-100.f, 100.f).empty()) << "nothing falls before the print is found";
    play(R"js([{"ar": "found"}, {"wait": 5}])js");
    EXPECT_TRUE(m->isTrack);
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return !within(1.f, 8.f).empty(); }));
    catchOne(true);
    EXPECT_EQ(m->score, 1);
    photograph("lineq_ar");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, LinearEquationsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
