/*
 * Plays the game in which the shape on show must be named with the buttons of its family's panel,
 * and then the learn scene that draws and defines each kind. The helpers derive right and wrong
 * answers from CPUChoice, so the tests work for whichever shape is drawn. They follow the score,
 * the lives, the journal and the panels through a win or a loss, including the delayed change to
 * the next scene or to a new game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "maths/geometry/quadrilateral_naming/quardrilaterals_level1.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using Class9::Quardrilaterals::QUADS;
using Class9::Quardrilaterals::QuardrilateralsLearn;
using Class9::Quardrilaterals::QuardrilateralsLevel1;

// The health text repeats this character once per life, so three lives are three of them and no
// lives are an empty string.
const std::string kLife = "\u2590";

// Finds the name by searching the engine's table for the enum. The button objects are called
// Answer followed by this name, so a renamed kind needs its button renamed too. A value outside
// the table gives an empty string.
std::string kindName(QUADS k) {
    for (const auto& e : engine::EnumNames<QUADS>::names())
        if (e.value == k) return e.name;
    return {};
}

using geometry_test::tapUi;

class NamingGame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        // The seed is set before the scene opens, so shapes drawn while it loads are repeatable as
        // well.
        engine::random().seed(3);
        ASSERT_TRUE(a.addChapter("class9/quadrilaterals"));
        ASSERT_TRUE(a.open("QuadrilateralsNaming"));
        game = a.object("QuardrilateralsLevel1")->getComponent<QuardrilateralsLevel1>();
        ASSERT_NE(game, nullptr);
    }
    // The panels follow ranges of the enum's numbers: 0 to 4, 5 to 7, 8 to 10 and the rest. Kind 6
    // gives panel 1. Inserting a kind in the middle would shift these limits, also in wrongTap.
    int panelOf(QUADS k) {
        const int c = static_cast<int>(k);
        return c <= 4 ? 0 : c <= 7 ? 1 : c <= 10 ? 2 : 3;
    }
    void right() { tapUi(a, "Answer" + kindName(game->CPUChoice)); }
    // Calls the handler directly, because the button for this name may sit on a panel that is
    // hidden and so cannot be tapped.
    void wrong() {
        const QUADS other =
            game->CPUChoice == QUADS::_Quad_Square ? QUADS::_Quad_Rhombus : QUADS::_Quad_Square;
        game->ButtonClick(kindName(other));
    }
    // A wrong button of the panel on show, tapped as a student taps it.
    void wrongTap() {
        const int c = static_cast<int>(game->CPUChoice);
        // Takes the first kind of the panel on show, or the second if the first is the answer: 7
        // gives 5, and 5 gives 6.
        const int first = c <= 4 ? 0 : c <= 7 ? 5 : c <= 10 ? 8 : 11;
        tapUi(a, "Answer" + kindName(static_cast<QUADS>(c == first ? first + 1 : first)));
    }
    std::string health() { return a.object("HealthText")->getComponent<engine::Text>()->text; }
    kit_test::ActivityHarness a;
    QuardrilateralsLevel1* game = nullptr;
};

TEST_F(NamingGame, EveryShapeShowsItsFamilysPanelInItsColour) {
    for (int i = 0; i < 200; ++i) {
        game->NextStep();
        const int c = static_cast<int>(game->CPUChoice);
        for (int p = 0; p < 4; ++p)
            ASSERT_EQ(a.object("AnswerPanel" + std::to_string(p))->activeSelf(),
                      p == panelOf(game->CPUChoice))
                << c;
        // The kind's number is also the index of its colour, so the array must keep the order of
        // the enum.
        EXPECT_EQ(game->poly->rend->material().color, game->poly->colorArray[static_cast<size_t>(c)]);
        for (const auto& v : game->poly->mesh->vertices) ASSERT_EQ(v.z, -1.f);
    }
}

TEST_F(NamingGame, AWrongAnswerKeepsTheShapeAndTakesOneLife) {
    EXPECT_EQ(health(), kLife + kLife + kLife);
    const QUADS shown = game->CPUChoice;
    // A copy of the vertices, so a shape redrawn after the wrong answer would show as a
    // difference.
    const auto vertices = game->poly->mesh->vertices;
    wrong();
    EXPECT_EQ(game->CPUChoice, shown);
    EXPECT_EQ(game->poly->mesh->vertices, vertices);
    EXPECT_EQ(health(), kLife + kLife);
    game->ButtonClick("NULL");  // no kind: wrong as well
    EXPECT_EQ(health(), kLife);
}

TEST_F(NamingGame, TenRightAnswersWinPostAndOpenTheNextScene) {
    for (int i = 0; i < 10; ++i) right();
    EXPECT_EQ(game->Score, 10);
    EXPECT_TRUE(a.object("YouWonPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].grade, 9);
    EXPECT_EQ(a.journal()[0].gameId, "90454");
    right();  // under the won panel: nothing counts
    EXPECT_EQ(game->Score, 10);
    EXPECT_EQ(a.journal().size(), 1u);
    // The scene changes by itself after a delay, and 3.1 seconds is enough to pass it.
    a.seconds(3.1f);
    EXPECT_EQ(a.activeScene(), "Quadrilaterals") << "the puzzle comes next";
}

TEST_F(NamingGame, ThreeWrongAnswersLoseOnceAndTapsOnTheLostPanelReachNoLaterGame) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    for (int i = 0; i < 3; ++i) wrong();
    EXPECT_EQ(health(), "");
    EXPECT_TRUE(a.object("YouLostPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // The student keeps tapping the answer buttons under the lost panel.
    a.seconds(1.f);
    // Each round sends three answers that would change the lives or the score if the finished game
    // still took them.
    for (int i = 0; i < 5; ++i) {
        wrongTap();
        wrong();  // as the button's own call gives it
        right();
    }
    EXPECT_EQ(game->_Health, 0);
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(a.journal().size(), 1u) << "one loss, one post";
    // The loss is also counted in the log, because a second loss that posted nothing would leave
    // the journal unchanged.
    size_t lost = 0;
    for (const auto& line : capture->lines())
        if (line.text == "PlayerLost") ++lost;
    EXPECT_EQ(lost, 1u);
    // Together with the second waited earlier, this passes the delay after which a new game
    // starts.
    a.seconds(2.1f);
    EXPECT_EQ(health(), kLife + kLife + kLife);
    EXPECT_FALSE(a.object("YouLostPanel")->activeSelf());
    right();
    EXPECT_EQ(game->Score, 1);
    // Nothing queued during the verdict resets the new game.
    a.seconds(4.f);
    EXPECT_EQ(game->Score, 1);
    EXPECT_EQ(game->_Health, 3);
    EXPECT_EQ(a.journal().size(), 1u);
    engine::log::removeSink(capture);
}

TEST_F(NamingGame, TheLearnPanelDrawsAndDefinesEachKind) {
    // Opening another scene ends the life of the object behind the fixture's game pointer, so only
    // learn is used from here on.
    ASSERT_TRUE(a.open("QuadrilateralsLearn"));
    auto* learn = a.object("QuardrilateralsLearn")->getComponent<QuardrilateralsLearn>();
    ASSERT_NE(learn, nullptr);
    ASSERT_EQ(learn->DiscriptionText.size(), 16u);
    tapUi(a, "Learn_Poly_Hexagon");
    EXPECT_EQ(a.object("DefinitionText")->getComponent<engine::Text>()->text,
              "if a closed polygon have 6 sides then it is said to be a Hexagon.");
    EXPECT_EQ(learn->poly->P.size(), 6u);
    EXPECT_EQ(learn->poly->rend->material().color, learn->poly->colorArray[14]);
    tapUi(a, "Learn_Quad_Square");
    EXPECT_EQ(a.object("DefinitionText")->getComponent<engine::Text>()->text,
              "If every side is equal and every angle is 90 degree of a quadrilateral then it is a Square.");
    const auto square = learn->poly->mesh->vertices;
    // Without the leading underscore the name matches no kind. The choice becomes NULL_, while the
    // drawing and the definition of the last valid kind stay.
    learn->ButtonClick("Quad_Square");
    EXPECT_EQ(learn->playerChoice, QUADS::NULL_);
    EXPECT_EQ(learn->poly->mesh->vertices, square);
    EXPECT_EQ(a.object("DefinitionText")->getComponent<engine::Text>()->text,
              "If every side is equal and every angle is 90 degree of a quadrilateral then it is a Square.");
}

}  // namespace
