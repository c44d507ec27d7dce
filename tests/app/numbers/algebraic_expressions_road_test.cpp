// Grade 7's Algebraic Expressions through the real program in an offscreen window: the grade 7
// student opens the chapter from the chapter list, lights two prepared expressions in the learn
// scene, then plays the sorting game: a drop between holders and a wrong drop first, then ten right
// drops win, and the won result reaches the stand-in. Play again starts over; three wrong drops
// lose with nothing more sent; the menu and back opens a fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/preferences.h"
#include "grade_chapter_road.h"
#include "maths/numbers/expression_terms/expression_terms.h"
#include "play/results/result_journal.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "standin/server.h"

namespace {

using Class7::AlgebricExpression;
using Class7::SelectBox;

class AlgebraicExpressionsRoad : public apptest::GradeChapterRoad {
  protected:
    void afterLogin(int) override { postWithTheStudentsToken(Class7::resultsToken); }
    SelectBox* box() { return component<SelectBox>("ExpressionBox"); }
    AlgebricExpression* expression() { return component<AlgebricExpression>("ExpressionBox"); }
    static std::string screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    // Drags the box from where it shows onto a world point and lets the drop be judged.
    void dropAt(const engine::Vector3& at) {
        const std::string from = screen(world().find("ExpressionBox")->transform().position());
        play("[{\"drag\": {\"from\": " + from + ", \"to\": " + screen(at) +
             ", \"frames\": 12}}, {\"wait\": 3}]");
    }
    engine::Vector3 holderAt(int id) {
        for (auto& h : box()->HolderList)
            if (h && h->ID == id) return h->transform().position();
        ADD_FAILURE() << "no holder " << id;
        return {};
    }
    void dropRight() { dropAt(holderAt(expression()->Type)); }
    void dropWrong() { dropAt(holderAt(expression()->Type == 1 ? 2 : 1)); }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "70422") ++n;
        return n;
    }
};

TEST_P(AlgebraicExpressionsRoad, TenRightDropsWinThenALossAfterPlayingAgain) {
    start(7, "algebraic_expressions", "Algebraic Expressions", "isha7", "Isha@123", "PlayButton", "Maths",
          70422);
    EXPECT_EQ(world().scenes().activeSceneName(), "AlgebraicExpressions");
    photograph("algexp_menu");

    // Learn: the binomial lit, then the trinomial in its place.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 5},
        {"tap": "BinomialButton"}, {"wait": 20}])js");
    EXPECT_TRUE(shown("Expression2Text"));
    photograph("algexp_learn");
    play(R"js([{"tap": "TrinomialButton"}, {"wait": 20}])js");
    EXPECT_FALSE(shown("Expression2Text"));
    EXPECT_TRUE(shown("Expression3Text"));
    photograph("algexp_learn_trinomial");
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // The game: a drop between holders, a wrong drop, then ten right ones.
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "ExpressionBox", "timeout": 60}, {"wait": 5}])js");
    SelectBox* b = box();
    ASSERT_NE(b, nullptr);
    photograph("algexp_game");
    dropAt(engine::Vector3(4.f, -4.5f, 0.f));
    EXPECT_EQ(b->_Score, 0);
    EXPECT_EQ(b->_Health, 3);
    dropWrong();
    EXPECT_EQ(b->_Health, 2);
    EXPECT_EQ(apptest::textOf(world(), "HealthText"), "2");
    for (int i = 0; i < 10; ++i) {
        dropRight();
        ASSERT_EQ(b->_Score, i + 1);
    }
    EXPECT_TRUE(shown("WarningPanel"));
    EXPECT_EQ(apptest::textOf(world(), "WarningText"), "You Win");
    photograph("algexp_won");
    const auto posts = postsAnswered(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["data"].value("gameId", std::string()), "70422");
    EXPECT_EQ(posts[0]["data"].value("status", false), true);
    EXPECT_EQ(journaled(), 1);
    EXPECT_TRUE(shell::sentDataJournal().back().won);

    // Play again: a fresh game, lost in three wrong drops; the scene's first result was sent.
    play(R"js([{"tap": "ReplayButton"}, {"waitFor": "ExpressionBox", "timeout": 60}, {"wait": 5}])js");
    b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->_Score, 0);
    EXPECT_EQ(b->_Health, 3);
    EXPECT_FALSE(shown("WarningPanel"));
    for (int i = 0; i < 3; ++i) dropWrong();
    EXPECT_TRUE(b->hasLost);
    EXPECT_EQ(apptest::textOf(world(), "WarningText"), "You Lost");
    photograph("algexp_lost");
    EXPECT_EQ(journaled(), 2);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_TRUE(apptest::frameUntil(*app_, [&] {
        return app_->server()->requestsTo(standin::Route::ResultPost).size() >= 2;
    })) << "the replayed scene posts its own first result";

    // Away to the menu and back: a fresh game that plays.
    play(R"js([{"tap": "EndMenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayButton"}, {"waitFor": "ExpressionBox", "timeout": 60}, {"wait": 5}])js");
    b = box();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->hasLost);
    EXPECT_EQ(b->_Health, 3);
    dropRight();
    EXPECT_EQ(b->_Score, 1);
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "1");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, AlgebraicExpressionsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
