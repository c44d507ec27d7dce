// Grade 8's Algebraic Expressions and Identities through the real program in an offscreen window:
// the grade 8 student opens the chapter from the chapter list, reads the learn panel on a tapped
// monomial, then plays the expression boxes: two questions solved by tapping their two expressions,
// then three wrong taps lose; the loss is journaled and nothing reaches the stand-in. Replay starts
// over; the menu and back opens a fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "grade_chapter_road.h"
#include "maths/numbers/expression_boxes/expression_boxes.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::c_M89_Manager;

class ExpressionBoxesRoad : public apptest::GradeChapterRoad {
  protected:
    c_M89_Manager* game() { return component<c_M89_Manager>("ExpressionManager"); }
    // A tap where the object appears on screen.
    void tapAt(const engine::GameObject& o) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(o.transform().position());
        play("[{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 3}]");
    }
    // The tile of the first expression that reads as `text`; null when none does.
    engine::GameObject* tileShowing(const std::string& text) {
        for (auto& t : game()->expressionTexts)
            if (t && t->text == text) return t->gameObject().parent();
        return nullptr;
    }
    // A tile of another row's expression, unlike both of this question's; null when every
    // distractor reads as one of them.
    engine::GameObject* wrongTile() {
        c_M89_Manager* m = game();
        const Class8::expressions& r = m->questionBank.at(static_cast<size_t>(m->index));
        for (auto& t : m->expressionTexts)
            if (t && t->text != r.expression1 && t->text != r.expression2) return t->gameObject().parent();
        return nullptr;
    }
    // Taps both expressions of the question; the next one comes 2.75 s later.
    void solve(const std::string& shot = "") {
        c_M89_Manager* m = game();
        const int score = m->score;
        const Class8::expressions r = m->questionBank.at(static_cast<size_t>(m->index));
        engine::GameObject* first = tileShowing(r.expression1);
        engine::GameObject* second = tileShowing(r.expression2);
        ASSERT_TRUE(first && second);
        tapAt(*first);
        ASSERT_EQ(m->input, 2);
        tapAt(*second);
        ASSERT_EQ(m->input, 3);
        EXPECT_EQ(m->score, score + 1);
        if (!shot.empty()) {
            play(R"js([{"waitSeconds": 0.8}])js");
            photograph(shot);
        }
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return m->input == 1; })) << "no next question";
        // The shuffled tiles reach the physics world at its next fixed step.
        play(R"js([{"waitSeconds": 0.1}])js");
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80419") ++n;
        return n;
    }
};

TEST_P(ExpressionBoxesRoad, TwoQuestionsSolvedThenThreeWrongTapsLose) {
    start(8, "algebraic_expressions_and_identities", "Algebraic Expressions and Identities", "tara8",
          "Tara@123", "PlayButton", "Maths", 80419);
    EXPECT_EQ(world().scenes().activeSceneName(), "AlgebraicExpressionsAndIdentities");
    photograph("exprbox_menu");

    // Learn: a tapped monomial explained, then the subtraction button.
    play(R"js([{"tap": "LearnButton"}, {"waitFor": "LearnManager", "timeout": 60}, {"wait": 5}])js");
    photograph("exprbox_learn");
    tapAt(*world().find("Monomial"));
    EXPECT_TRUE(shown("InfoPanel"));
    play(R"js([{"tap": "SubtractButton"}, {"wait": 3}])js");
    EXPECT_EQ(apptest::textOf(world(), "InfoText"),
              "Algebraic expression having one term is known as the monomial.\n Eg: 3x, 3xy etc.\n\nsub");
    photograph("exprbox_learn_panel");
    play(R"js([{"tap": "ClosePanelButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("InfoPanel"));
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3}])js");

    // The game: two questions solved.
    play(R"js([{"tap": "PlayButton"}, {"waitFor": "ExpressionManager", "timeout": 60}, {"wait": 5}])js");
    c_M89_Manager* m = game();
    ASSERT_NE(m, nullptr);
    photograph("exprbox_question");
    solve("exprbox_open");
    solve();
    EXPECT_EQ(m->score, 2);
    EXPECT_EQ(apptest::textOf(world(), "ScoreText"), "SCORE : 2");

    // Three wrong taps: the loss panel, a journaled loss, nothing sent.
    for (int lost = 0; lost < 3;) {
        if (engine::GameObject* wrong = wrongTile()) {
            tapAt(*wrong);
            ++lost;
            ASSERT_EQ(m->lives, 3 - lost);
        } else {
            solve();  // every distractor reads as an answer: the next question
        }
    }
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("GamePanel"));
    photograph("exprbox_lost");
    ASSERT_EQ(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";

    // Replay starts over in the same scene.
    play(R"js([{"tap": "ReplayButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(apptest::textOf(world(), "LivesText"), "LIVES : 3");

    // Away to the menu and back: a fresh game.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayButton"}, {"waitFor": "ExpressionManager", "timeout": 60}, {"wait": 5}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->score, 0);
    EXPECT_EQ(m->lives, 3);
    EXPECT_EQ(m->questionBank.size(), m->questionBankDumy.size());
    solve();
    EXPECT_EQ(journaled(), 1);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ExpressionBoxesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
