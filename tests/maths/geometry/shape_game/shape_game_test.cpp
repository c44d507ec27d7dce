/*
 * Plays the shape-naming quiz and its learn screens through their scenes, tapping buttons and then
 * reading the texts, panels and result journal. The fixture opens the quiz afresh for each test
 * with a fixed random seed, and works out which button to press from the figure the manager is
 * showing, so a press is right or wrong as asked whatever figure comes up. Answers count only once
 * the tutorial is closed, so the tests that play on close it first. Of the two learn tests, one
 * opens the learn scene and the other builds its objects by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "maths/geometry/register_geometry.h"
#include "maths/geometry/shape_game/ues_learn.h"
#include "maths/geometry/shape_game/ues_manager.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

using geometry::UES;

const char* const kGame = "UnderstandingElementaryShapes";
const char* const kLearn = "UnderstandingElementaryShapesLearn";
const std::string kLife = "\u2590";

// Builds the health text as one mark per life, so lives(3) is three marks in a row, while a count
// of 0 gives the empty string that a lost game is expected to show.
std::string lives(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kLife;
    return s;
}

// The object has to exist in the open scene and carry a Text component, since neither lookup is
// checked before its result is used.
std::string text(kit_test::ActivityHarness& a, const std::string& name) {
    return a.object(name)->getComponent<engine::Text>()->text;
}

using geometry_test::tapUi;

class ShapeGame : public ::testing::Test {
  protected:
    // The seed is set before the scene opens so that any draw made while opening already follows a
    // repeatable sequence. A failed ASSERT here keeps the test body from running, so the bodies
    // can use manager without checking it.
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        engine::random().seed(7);
        ASSERT_TRUE(a.addChapter("class6/understanding_elementary_shapes"));
        ASSERT_TRUE(a.open(kGame));
        manager = a.object("UESManager")->getComponent<Class6::UESManager>();
        ASSERT_NE(manager, nullptr);
    }
    void closeTutorial() {
        tapUi(a, "TutorialCloseButton");
        a.frames();
    }
    // The answer button of the figure on show, or of the kind `k` away from it in its own panel.
    std::string answer(bool right) {
        const std::string kind(geometry::uesName(static_cast<int>(manager->CPUChoice)));
        if (right) return "Answer_" + kind;
        // Every panel has a first and a second button; a wrong one is the other of the two.
        const int c = static_cast<int>(manager->CPUChoice);
        // Maps a kind's number to the first number of its panel, the groups being 0-2, 3-5, 6-10,
        // 11-13, 14-16 and 17 upwards. Kind 8 gives 6, so button 6 is the wrong answer; kind 6 is
        // itself the first, so button 7 is used. The bounds must agree with the scene's panels, or
        // the tap would aim at a button that is not on show.
        const int first = c <= 2 ? 0 : c <= 5 ? 3 : c <= 10 ? 6 : c <= 13 ? 11 : c <= 16 ? 14 : 17;
        return "Answer_" + std::string(geometry::uesName(c == first ? first + 1 : first));
    }
    // The answer is worked out at the moment of the press, so a run of presses stays right or
    // wrong while the figure changes in between.
    void press(bool right) {
        tapUi(a, answer(right));
        a.frames();
    }
    kit_test::ActivityHarness a;
    // Taken from the quiz scene in SetUp; the test that opens the learn scene looks up its own
    // component instead.
    Class6::UESManager* manager = nullptr;
};

TEST_F(ShapeGame, AnswersWaitForTheTutorialToClose) {
    EXPECT_EQ(text(a, "HealthText"), lives(3));
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    // A wrong answer is given on both sides of closing the tutorial: this one must cost nothing,
    // the later one exactly one life.
    tapUi(a, answer(false));
    a.frames();
    EXPECT_EQ(manager->_Health, 3);
    closeTutorial();
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    EXPECT_FALSE(manager->tutorialFlag);
    press(false);
    EXPECT_EQ(text(a, "HealthText"), lives(2));
}

TEST_F(ShapeGame, EachFigureShowsOnlyItsFamilysPanelAndMaker) {
    closeTutorial();
    int seen[6] = {};
    // NextStep is called directly to run through many figures without answering. With 300 draws
    // over six panels, the last loop can demand that each panel came up at least once.
    for (int i = 0; i < 300; ++i) {
        manager->NextStep();
        const int c = static_cast<int>(manager->CPUChoice);
        // Same grouping as in answer(), but giving the panel's number: kind 8 falls in 6-10 and so
        // belongs to AnswerPanel2.
        const int panel = c <= 2 ? 0 : c <= 5 ? 1 : c <= 10 ? 2 : c <= 13 ? 3 : c <= 16 ? 4 : 5;
        ++seen[panel];
        for (int p = 0; p < 6; ++p)
            ASSERT_EQ(a.object("AnswerPanel" + std::to_string(p))->activeSelf(), p == panel) << c;
        const bool isAngle = c <= 5;
        ASSERT_EQ(a.object("Angle")->activeSelf(), isAngle) << c;
        ASSERT_EQ(a.object("Polygon")->activeSelf(), !isAngle) << c;
        if (isAngle) {
            const int opening = manager->angle->AngleValue;
            switch (static_cast<UES>(c)) {
                case UES::Angle_Right:
                    EXPECT_EQ(opening, 90);
                    break;
                case UES::Angle_Straight:
                    EXPECT_EQ(opening, 180);
                    break;
                case UES::Angle_Complete:
                    EXPECT_EQ(opening, 360);
                    break;
                case UES::Angle_Acute:
                    // Never within sight of a right angle, which it would share a panel with as obtuse.
                    EXPECT_TRUE(opening >= 15 && opening <= 85) << opening;
                    break;
                case UES::Angle_Obtuse:
                    EXPECT_TRUE(opening >= 95 && opening <= 169) << opening;
                    break;
                // The angle kind left over must open wider than a straight angle and less than a
                // complete one, by at least 10 degrees above 180 and 6 below 360.
                default:
                    EXPECT_TRUE(opening >= 190 && opening <= 354) << opening;
                    break;
            }
            // Hand 1 turned by the opening from hand 0.
            const float z0 = a.object("RedHand")->transform().eulerAngles().z;
            const float z1 = a.object("BlueHand")->transform().eulerAngles().z;
            // Adding two turns keeps the value positive before fmod: hands at 350 and 80 give -270
            // + 720 = 450, hence 90. Both sides are then folded to the shorter way round, so an
            // opening of 270 is compared as 90 and one of 360 as 0; the direction of turning is
            // not tested.
            const float diff = std::fmod(z1 - z0 + 720.f, 360.f);
            EXPECT_NEAR(
                std::min(diff, 360.f - diff),
                std::min(static_cast<float>(opening % 360), 360.f - static_cast<float>(opening % 360)),
                0.05f);
        } else if (c == static_cast<int>(UES::Tri_Equilateral)) {
            EXPECT_EQ(manager->poly->P.size(), 3u);
            EXPECT_EQ(manager->poly->Triangles.size(), 3u);
        }
    }
    for (int p = 0; p < 6; ++p) EXPECT_GT(seen[p], 0) << p;
}

TEST_F(ShapeGame, TenRightAnswersWinOncePostAndRestart) {
    closeTutorial();
    for (int i = 0; i < 10; ++i) press(true);
    EXPECT_EQ(text(a, "ScoreText"), "10");
    EXPECT_TRUE(a.object("YouWonPanel")->activeSelf());
    // Fatal on failure, because the next lines read entry 0.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].grade, 6);
    EXPECT_EQ(a.journal()[0].gameId, "60452");
    // An answer under the won panel counts for nothing.
    press(true);
    EXPECT_EQ(text(a, "ScoreText"), "10");
    EXPECT_EQ(a.journal().size(), 1u);
    // No tap is made here: the panel has to go and the counters have to reset by themselves within
    // this time.
    a.seconds(3.1f);
    EXPECT_FALSE(a.object("YouWonPanel")->activeSelf());
    EXPECT_EQ(text(a, "ScoreText"), "0");
    EXPECT_EQ(text(a, "HealthText"), lives(3));
}

TEST_F(ShapeGame, ThreeWrongAnswersLoseOnceAndTapsOnTheLostPanelReachNoLaterGame) {
    closeTutorial();
    // One point is scored first, so that the lost game's score of 1 can be told from the 0 of a
    // restarted one.
    press(true);
    for (int i = 0; i < 3; ++i) press(false);
    EXPECT_EQ(text(a, "HealthText"), "");
    EXPECT_TRUE(a.object("YouLostPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    // The wait is split, 1 second here and 2.1 after the taps, so that the taps fall in the middle
    // of the verdict.
    a.seconds(1.f);
    // Taps under the lost panel: through the buttons and as their own calls give them.
    for (int i = 0; i < 4; ++i) {
        press(false);
        press(true);
        // ButtonClick takes the bare kind, so substr(7) drops the seven characters of the prefix:
        // "Answer_Quad_Square" becomes "Quad_Square". The direct call does not depend on what the
        // panel covers, so the manager itself has to ignore the answer.
        manager->ButtonClick(answer(false).substr(7));
    }
    EXPECT_EQ(manager->_Health, 0);
    EXPECT_EQ(text(a, "ScoreText"), "1");
    EXPECT_EQ(a.journal().size(), 1u) << "one loss, one post";
    a.seconds(2.1f);
    EXPECT_EQ(text(a, "HealthText"), lives(3));
    EXPECT_FALSE(a.object("YouLostPanel")->activeSelf());
    EXPECT_EQ(text(a, "ScoreText"), "0");
    press(true);
    press(false);
    EXPECT_EQ(text(a, "ScoreText"), "1");
    // Nothing queued during the verdict resets the new game.
    a.seconds(4.f);
    // Four seconds outlast the time in which a verdict clears, so a second restart set off by the
    // earlier taps would show here as score 0.
    EXPECT_EQ(text(a, "ScoreText"), "1");
    EXPECT_EQ(manager->_Health, 2);
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(ShapeGame, AnUnknownButtonJudgesThePreviousChoice) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    closeTutorial();
    // Makes the stored choice equal to the figure on show, so that judging it earns a point.
    // "Square" lacks the family prefix of names like "Quad_Square", and the score of 1 proves that
    // judging went ahead with the stored choice.
    manager->playerChoice = manager->CPUChoice;
    manager->ButtonClick("Square");
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "Not supposed to reach here"));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "If notTut then Button Clicked for Option"));
    EXPECT_EQ(manager->Score, 1);
    engine::log::removeSink(capture);
}

TEST_F(ShapeGame, Grade6LearnShowsTheDefinitionAndTheRightMaker) {
    ASSERT_TRUE(a.open(kLearn));
    EXPECT_FALSE(a.object("Angle")->activeSelf());
    EXPECT_FALSE(a.object("Polygon")->activeSelf());
    struct Case {
        const char* button;
        bool angle;
        const char* definition;
    };
    const Case cases[] = {
        {"Learn_Angle_Right", true,
         "Angle between the red hand and the blue hand is 90' so it is a Right angle."},
        {"Learn_Quad_Square", false,
         "If every side is equal and every angle is 90' degree of a quadrilateral then it is a Square."},
        {"Learn_Poly_Hexagon", false, "if a closed polygon have 6 sides then it is said to be a Hexagon."},
        {"Learn_Angle_Reflex", true,
         "Angle between the red hand and the blue hand is greater then 180' but less then 360' so it is a "
         "Reflex "
         "angle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tapUi(a, c.button);
        a.frames();
        EXPECT_EQ(text(a, "DefinitionText"), c.definition);
        EXPECT_EQ(a.object("Angle")->activeSelf(), c.angle);
        EXPECT_EQ(a.object("Polygon")->activeSelf(), !c.angle);
    }
    auto* learn = a.object("UESLearn")->getComponent<Class6::UESLearn>();
    learn->ButtonClick("Angle right");
    EXPECT_TRUE(a.object("Angle")->activeSelf());
    EXPECT_TRUE(a.object("Polygon")->activeSelf());
    // The last row tapped was cases[3], so its text must outlive a name that is not recognised; a
    // row added to the table moves this index.
    EXPECT_EQ(text(a, "DefinitionText"), cases[3].definition);
}

TEST_F(ShapeGame, Grade8LearnRecoloursWithoutRedrawingForAnAngle) {
    engine::World& w = a.world();
    engine::GameObject& shape = w.createObject("Shape8");
    shape.addComponent<engine::MeshRenderer>();
    auto* poly = shape.addComponent<Class8::PolygonCreator>();
    engine::GameObject& holder = w.createObject("Definition8");
    auto* line = holder.addComponent<engine::Text>();
    engine::GameObject& panel = w.createObject("Learn8");
    // The panel stays off while the component is added and wired, so the polygon, text and colours
    // are in place when it is switched on.
    panel.setActive(false);
    auto* learn = panel.addComponent<Class8::UESLearn>();
    learn->poly = poly;
    learn->DiscriptionHolder = line;
    // Each entry has its own green, k / 22 (entry 11 has 0.5), so a match with colorList[0] tells
    // which entry was used.
    for (int k = 0; k < 22; ++k)
        learn->colorList.push_back(engine::Color(0.f, static_cast<float>(k) / 22.f, 1.f, 1.f));
    panel.setActive(true);
    EXPECT_FALSE(shape.activeSelf());

    learn->ButtonClick("Quad_Square");
    EXPECT_TRUE(shape.activeSelf());
    EXPECT_EQ(line->text,
              "If every side is equal and every angle is 90 degree of a quadrilateral then it is a Square.");
    // A copy rather than a reference, so a redraw with other corners would show up in the
    // comparison below.
    const std::vector<engine::Vector3> square = poly->mesh->vertices;
    learn->ButtonClick("Angle_Right");
    EXPECT_EQ(line->text, "Angle between the red hand and the blue hand is 90 so it is a Right angle.");
    EXPECT_EQ(poly->mesh->vertices, square);
    EXPECT_EQ(shape.getComponent<engine::MeshRenderer>()->material().color, learn->colorList[0]);
    learn->ButtonClick("Nothing");
    EXPECT_EQ(line->text, "Angle between the red hand and the blue hand is 90 so it is a Right angle.");
    EXPECT_EQ(shape.getComponent<engine::MeshRenderer>()->material().color, learn->colorList[0]);
}

}  // namespace
