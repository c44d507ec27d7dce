// The refining game and the column's learn view driven through their chapter: the temperature
// text, the lid's heating and cooling timelines (presses during a move, the top of the track), the
// check zone (left early, filled, the tolerance border), the products in turn to the won panel and
// what reaches the grade's poster, play after a loss and Try again, the tutorial, the HEAT button,
// and the learn view's parts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "science/chemistry/fractional_distillation/fractional_distillation.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::c_85_3DButton;
using Class8::c_85_GameManager;
using Class8::c_85_Learn;
using Class8::c_85_LidHandler;

const char* kChapter = "class8/coal_and_petroleum";
// The lid's track is one height unit long and stands for 0 to 400 °C, so 125 °C is a height of
// 0.3125. Dividing by this turns degrees into a height.
constexpr float kDegrees = 400.f;
// One frame of the lid's rise or fall, in height units (20 °C per second at 60 frames a second).
constexpr float kFrameMove = 0.05f / 60.f;

TEST(CoalAndPetroleumScenes, EveryScenePlaysWithoutAnError) {
    chem_test::expectScenesPlayWithoutErrors(
        kChapter, {"CoalAndPetroleum", "FractionalDistillation_Learn", "FractionalDistillation_Game"});
}

// Checks the label's rounding at true halves: 0.03125 is 12.5 °C and gives 12, while 0.09375 is
// 37.5 °C and gives 38. Rounding halves up would turn the first into 13.
TEST(TemperatureText, WholeDegreesWithHalvesToEven) {
    struct Case {
        float height;
        const char* text;
    };
    // Heights whose degrees are exact in a float, so the halves are true halves.
    const Case cases[] = {{0.f, "0°C"},       {0.5f, "200°C"},     {1.f, "400°C"},      {0.03125f, "12°C"},
                          {0.09375f, "38°C"}, {0.00125f, "0°C"},   {0.003125f, "1°C"},  {0.00375f, "2°C"},
                          {0.3125f, "125°C"}, {0.31375f, "126°C"}, {0.924375f, "370°C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(c_85_LidHandler::temperatureLabel(c.height), c.text);
    }
}

// Fixture that reaches the game as a player does, from the chapter's menu through its Game button.
// It keeps pointers to the game manager and the lid, and its helpers read the state from the
// scene's transforms and texts.
class RefiningGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter(kChapter));
        ASSERT_TRUE(a.open("CoalAndPetroleum"));
        a.frames(2);
        a.press("GameButton");
        // The scene change takes some time after the press, so the active scene is checked half a
        // second later.
        a.seconds(0.5f);
        ASSERT_EQ(a.activeScene(), "FractionalDistillation_Game");
        bind();
    }
    // Looks up the scene's objects again. It must be called after each load of the game scene,
    // since the old pointers belong to the scene that was left. A failed ASSERT here returns from
    // bind() alone, not from the test.
    void bind() {
        game = a.object("GameManager")->getComponent<c_85_GameManager>();
        lid = a.object("Lid")->getComponent<c_85_LidHandler>();
        ASSERT_TRUE(game && lid);
        ASSERT_EQ(c_85_GameManager::Instance(), game);
    }
    // 0 is the bottom of the track and 1 the top, though a rise can end a fraction of a frame's
    // move above 1.
    float height() const { return lid->transform().localPosition.y; }
    float thermometer() { return a.object("ThermometerFill")->transform().localScale.y; }
    // The bar's fill is its horizontal scale, from 0 when empty to 1 when full.
    float bar() { return a.object("Slider")->transform().localScale.x; }
    std::string temperatureText() {
        return a.object("TemperatureText")->getComponent<engine::TextMesh>()->text;
    }
    std::string question() { return a.object("QuestionText")->getComponent<engine::TextMesh>()->text; }
    // The lid put at a height with nothing moving it, as if it rested there.
    void restAt(float h) {
        // The reset comes first because a running rise or fall would go on moving the lid away
        // from the height written next. The two frames let the check zone notice where the lid now
        // is.
        lid->ResetLid();
        lid->transform().localPosition = engine::Vector3(0.f, h, 0.f);
        a.frames(2);
    }
    // Frames until the rise ends; the lid stands a frame into its fall then.
    int riseFrames() {
        int n = 0;
        // The cap of 600 frames, ten seconds at 60 a second, ends the loop if the rise never does;
        // the caller's check on the count then fails instead of the test hanging.
        while (lid->heating() && n < 600) {
            a.frames(1);
            ++n;
        }
        return n;
    }
    float zoneHeight() { return a.object("CheckZone")->transform().localPosition.y; }

    ChemHarness a;
    c_85_GameManager* game = nullptr;
    c_85_LidHandler* lid = nullptr;
};

TEST_F(RefiningGame, StartsOnTheFirstProductWithTheLidDownAndTheBarHidden) {
    EXPECT_EQ(game->curruntQuestion, 0);
    EXPECT_EQ(question(), "Refine Petrol");
    // 125 / 400 = 0.3125: the zone sits at the boiling point of the product asked for.
    EXPECT_FLOAT_EQ(zoneHeight(), 125.f / kDegrees);
    EXPECT_FLOAT_EQ(height(), 0.f);
    EXPECT_FALSE(a.shown("BarFrame"));
    EXPECT_FALSE(a.shown("ResultPanel") || a.shown("WonPanel") || a.shown("LoosePanel") ||
                 a.shown("TutorialPanel"));
    EXPECT_FALSE(a.shown("ArrowPointer"));
}

TEST_F(RefiningGame, APressRaisesTheLidTwentyDegreesInASecondAndItCoolsBackAsFast) {
    a.tapObject("HeatButton");  // down in the first frame, up in the second
    // The tap has already used two frames, so they are taken off to stand half a second after the
    // press. At 20 °C a second that is 10 °C, and the 0.4 leaves room for one frame's move of a
    // third of a degree.
    a.seconds(0.5f - 2.f / 60.f);
    EXPECT_TRUE(lid->heating());
    EXPECT_FALSE(lid->cooling());
    EXPECT_NEAR(height() * kDegrees, 10.f, 0.4f);
    EXPECT_FLOAT_EQ(thermometer(), height());
    EXPECT_EQ(temperatureText(), c_85_LidHandler::temperatureLabel(height()));

    // Just over a second since the press: the rise has ended at 20 °C and the fall has begun, so
    // the height may be a frame or two below the top.
    a.seconds(0.55f);
    EXPECT_FALSE(lid->heating());
    EXPECT_TRUE(lid->cooling());
    const float top = 0.05f;
    EXPECT_NEAR(height(), top, 2 * kFrameMove);
    // The time is the same share of totalTravelTime as the height is of the whole track. A 20 °C
    // jump is 0.05 of the track and so gets 0.05 of that time.
    EXPECT_FLOAT_EQ(lid->timeToGoUp, lid->totalTravelTime * top);

    a.seconds(0.5f);
    EXPECT_NEAR(height() * kDegrees, 10.f, 0.8f);
    EXPECT_FLOAT_EQ(thermometer(), height());
    a.seconds(0.6f);
    EXPECT_FALSE(lid->cooling());
    EXPECT_FLOAT_EQ(height(), 0.f);
    EXPECT_EQ(temperatureText(), "0°C");
}

// A press counts from the height the lid has reached, not from the target of the move it
// interrupts. Pressed at about 10 °C on the way up, the lid aims for 30 °C, not 40, and takes a
// full second again.
TEST_F(RefiningGame, APressDuringAMoveStartsANewRiseFromWhereTheLidIs) {
    lid->HeatButtonClick();
    a.seconds(0.5f);
    const float mid = height();
    EXPECT_NEAR(mid * kDegrees, 10.f, 0.4f);
    lid->HeatButtonClick();  // during the rise: aims a jump above the present height
    int frames = riseFrames();
    EXPECT_NEAR(frames, 60, 1) << "a full second again";
    EXPECT_NEAR(height(), mid + 0.05f, 2 * kFrameMove);
    EXPECT_TRUE(lid->cooling());

    a.seconds(0.5f);  // cooling, at 20 °C per second whatever the height it fell from
    const float falling = height();
    // From about 30 °C the lid has dropped to about 20 °C in half a second, the same pace as the
    // fall from 20 °C in the test above.
    EXPECT_NEAR((mid + 0.05f - falling) * kDegrees, 10.f, 0.8f);
    lid->HeatButtonClick();
    // No frame has run since the press, so the cooling must be stopped by the press itself.
    EXPECT_FALSE(lid->cooling()) << "a press stops the cooling";
    frames = riseFrames();
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_NEAR(height(), falling + 0.05f, 2 * kFrameMove);
}

TEST_F(RefiningGame, TheLidStopsAtTheFirstFrameThatBeginsAboveTheTop) {
    // From 0.99 a press aims at 1.04, beyond the track. At 0.05 a second the lid needs about 0.2 s
    // to pass 1, so the 60 frames cover the end of the rise and the turn into cooling.
    lid->transform().localPosition = engine::Vector3(0.f, 0.99f, 0.f);
    lid->HeatButtonClick();
    float top = 0.f;
    for (int i = 0; i < 60; ++i) {
        a.frames(1);
        // The highest point is recorded during the loop because the lid is already falling by its
        // end.
        top = std::max(top, height());
    }
    // Past 1 by at most one frame's move, though the press aimed at 1.04.
    EXPECT_GT(top, 1.f);
    // The extra one per cent only absorbs float rounding.
    EXPECT_LE(top, 1.f + kFrameMove * 1.01f);
    EXPECT_FALSE(lid->heating());
    EXPECT_TRUE(lid->cooling());
    EXPECT_LT(height(), top);
}

TEST_F(RefiningGame, LeavingTheZoneBeforeTheBarIsFullJudgesNothing) {
    restAt(125.f / kDegrees);
    EXPECT_TRUE(a.shown("BarFrame"));
    EXPECT_TRUE(lid->checking());
    a.seconds(1.f);
    // Half full after one second, since the whole check takes two.
    EXPECT_NEAR(bar(), 0.5f, 0.03f);
    // Moved out by hand without a reset, so that it is the zone noticing the lid's absence that
    // ends the check.
    lid->transform().localPosition = engine::Vector3::zero();
    a.frames(2);
    const float filled = bar();
    EXPECT_LT(filled, 0.6f);
    EXPECT_FALSE(a.shown("BarFrame"));
    EXPECT_FALSE(lid->checking());
    // Three seconds is more than the one second the check had left, so a check still running
    // unseen would have given its verdict by now.
    a.seconds(3.f);
    EXPECT_FLOAT_EQ(bar(), filled) << "the bar stops where it was";
    EXPECT_FALSE(a.shown("ResultPanel") || a.shown("LoosePanel"));
    EXPECT_EQ(game->curruntQuestion, 0);
    EXPECT_TRUE(a.journal().empty());

    // Back in: the bar starts again from empty.
    restAt(130.f / kDegrees);
    a.frames(1);
    EXPECT_TRUE(a.shown("BarFrame"));
    EXPECT_LT(bar(), 0.1f);
}

TEST_F(RefiningGame, TheZoneJudgesTheLidAfterTwoSecondsWithAStrictTolerance) {
    struct Case {
        float degrees;
        bool right;
    };
    // Exact in a float; the zone takes the lid within 23 °C, the verdict wants it closer than 15.
    const Case cases[] = {{125.f, true}, {137.5f, true}, {112.5f, true}, {143.75f, false}, {106.25f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Each case plays in a harness of its own, because a verdict changes the product asked for
        // and the panels shown.
        ChemHarness h;
        ASSERT_TRUE(h.addChapter(kChapter));
        ASSERT_TRUE(h.open("FractionalDistillation_Game"));
        h.frames(2);
        auto* l = h.object("Lid")->getComponent<c_85_LidHandler>();
        auto* g = h.object("GameManager")->getComponent<c_85_GameManager>();
        l->transform().localPosition = engine::Vector3(0.f, c.degrees / kDegrees, 0.f);
        // With the two frames above this is about 1.93 s, just short of the two that fill the bar;
        // the next 0.2 s takes it past.
        h.seconds(1.9f);
        EXPECT_FALSE(h.shown("ResultPanel") || h.shown("LoosePanel")) << "judged before the bar was full";
        h.seconds(0.2f);
        EXPECT_EQ(h.shown("ResultPanel"), c.right);
        EXPECT_EQ(h.shown("LoosePanel"), !c.right);
        EXPECT_FALSE(h.shown("BarFrame"));
        // Height, label, thermometer and bar must all be back at zero together, whichever way the
        // verdict went.
        EXPECT_FLOAT_EQ(l->transform().localPosition.y, 0.f) << "the lid goes back down after a check";
        EXPECT_EQ(h.object("TemperatureText")->getComponent<engine::TextMesh>()->text, "0°C");
        EXPECT_FLOAT_EQ(h.object("ThermometerFill")->transform().localScale.y, 0.f);
        EXPECT_FLOAT_EQ(h.object("Slider")->transform().localScale.x, 0.f);
        // The next product comes a second after a right verdict, when the result panel closes as
        // well. After a loss the index stays at 0.
        h.seconds(1.1f);
        EXPECT_EQ(g->curruntQuestion, c.right ? 1 : 0);
        EXPECT_FALSE(h.shown("ResultPanel"));
    }
}

TEST_F(RefiningGame, TheToleranceBorderItselfLoses) {
    struct Case {
        float temperature;
        bool right;
    };
    // Calls CheckAnswer directly to reach temperatures at the very border. 140 and 110 are exactly
    // 15 away and lose, while 139.99 is 14.99 away and wins.
    const Case cases[] = {{140.f, false}, {110.f, false}, {139.99f, true}, {110.01f, true}, {125.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        // A panel left open by the case before would pass for this one's verdict, so both are
        // closed by hand.
        game->ResultPanel->setActive(false);
        game->LoosePanel->setActive(false);
        game->CheckAnswer(c.temperature);
        EXPECT_EQ(a.shown("ResultPanel"), c.right);
        EXPECT_EQ(a.shown("LoosePanel"), !c.right);
        a.frames(1);
        ASSERT_EQ(game->curruntQuestion, 0) << "the next product comes a second later";
        // Waits out the delayed step to the next product; otherwise it would still be pending and
        // could change the product during a later case.
        if (c.right) a.seconds(1.1f);
        // Back on the first product for the next case.
        game->curruntQuestion = -1;
        game->Next();
    }
}

TEST_F(RefiningGame, EveryProductRefinedWinsAndAfterTheLastNothingIsJudged) {
    const std::vector<std::pair<const char*, int>> products = {
        {"Refine Petrol", 125}, {"Refine Kerosene", 200}, {"Refine Diesel", 300}, {"Refine Fuel oil", 370}};
    for (const auto& [task, boil] : products) {
        SCOPED_TRACE(task);
        EXPECT_EQ(question(), task);
        EXPECT_FLOAT_EQ(zoneHeight(), static_cast<float>(boil) / kDegrees);
        // Five degrees above the boiling point is inside both the zone and the tolerance, so each
        // product is won without the lid being exact.
        restAt(static_cast<float>(boil + 5) / kDegrees);
        // 2.1 s fills the bar and brings the verdict; the 1.1 s after it covers the second until
        // the next product or, after fuel oil, the won panel.
        a.seconds(2.1f);
        EXPECT_TRUE(a.shown("ResultPanel"));
        a.seconds(1.1f);
    }
    EXPECT_TRUE(a.shown("WonPanel"));
    EXPECT_FALSE(a.shown("ResultPanel"));
    // One entry for the whole game: the products refined on the way record nothing by themselves.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].grade, 8);
    EXPECT_FALSE(a.journal()[0].posted) << "grade 8 posts nothing";

    // A check now judges nothing: no panel, no verdict, only the lid reset.
    restAt(370.f / kDegrees);
    a.seconds(2.1f);
    EXPECT_FALSE(a.shown("LoosePanel") || a.shown("ResultPanel"));
    EXPECT_FLOAT_EQ(height(), 0.f);
    EXPECT_EQ(a.journal().size(), 1u);
    // 0 °C is far from any of the boiling points and would lose if a product were still being
    // asked for.
    game->CheckAnswer(0.f);
    EXPECT_FALSE(a.shown("LoosePanel"));
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(RefiningGame, PlayGoesOnAfterALossAndTryAgainStartsAfresh) {
    // 142.5 is 17.5 away from 125: near enough to be checked, too far to be right.
    restAt(142.5f / kDegrees);
    a.seconds(2.1f);
    EXPECT_TRUE(a.shown("LoosePanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted);
    // The same product is still asked and the lid still answers HEAT.
    EXPECT_EQ(question(), "Refine Petrol");
    lid->HeatButtonClick();
    a.seconds(0.5f);
    EXPECT_GT(height(), 0.f);
    // A second verdict after the loss reaches the poster too.
    restAt(125.f / kDegrees);
    a.seconds(2.1f);
    EXPECT_TRUE(a.shown("ResultPanel"));
    a.seconds(1.1f);
    EXPECT_EQ(question(), "Refine Kerosene");

    a.press("TryAgainButton");
    a.seconds(0.5f);
    ASSERT_EQ(a.activeScene(), "FractionalDistillation_Game");
    // Try again loads the scene anew, so the manager and the lid have to be looked up before they
    // are used again.
    bind();
    EXPECT_EQ(question(), "Refine Petrol");
    EXPECT_FALSE(a.shown("LoosePanel"));
    EXPECT_FLOAT_EQ(height(), 0.f);
}

TEST_F(RefiningGame, TheTutorialStepsThroughItsTextsAndClosesWithItsPointer) {
    auto tutorial = [&] { return a.object("TutorialText")->getComponent<engine::Text>()->text; };
    a.press("HowToPlayButton");
    EXPECT_TRUE(a.shown("TutorialPanel"));
    EXPECT_EQ(tutorial(), "Kerosene is refined when the temperature is at 200°C.");
    // The pointer belongs to the later steps and stays hidden on the first. The three buttons
    // replace one another, each leading to the next step and the last one closing the panel.
    EXPECT_FALSE(a.shown("ArrowPointer"));
    EXPECT_TRUE(a.shown("TutorialNext1"));
    a.press("TutorialNext1");
    EXPECT_EQ(
        tutorial(),
        "Click the HEAT button till the lid reaches the same level as the 200°C in the thermometer.\nTIP:\n"
        "The temperature cools down so the lid will go back so tap the button repeatedly");
    EXPECT_TRUE(a.shown("ArrowPointer"));
    EXPECT_FALSE(a.shown("TutorialNext1"));
    a.press("TutorialNext2");
    EXPECT_EQ(tutorial(),
              "When the lid reaches this position, it will check for the next two seconds. so you have to "
              "maintain the lid's position near this point");
    EXPECT_TRUE(a.shown("ArrowPointer"));
    game->TutorialButtonClick(7);  // any other value does nothing
    EXPECT_TRUE(a.shown("TutorialPanel"));
    a.press("TutorialDone");
    EXPECT_FALSE(a.shown("TutorialPanel"));
    EXPECT_FALSE(a.shown("ArrowPointer"));
    // Opened again, it starts from its first step.
    a.press("HowToPlayButton");
    EXPECT_TRUE(a.shown("TutorialNext1"));
    EXPECT_FALSE(a.shown("TutorialNext2") || a.shown("TutorialDone"));
}

TEST_F(RefiningGame, TheHeatButtonColoursAndIgnoresPressesWhileOff) {
    auto* button = a.object("HeatButton")->getComponent<c_85_3DButton>();
    // Reads the colour from the material at each call, so every check sees what is drawn at that
    // moment.
    auto colour = [&] {
        return a.object("HeatButton")->getComponent<engine::MeshRenderer>()->material().color;
    };
    ASSERT_TRUE(button);
    EXPECT_EQ(colour(), button->_Normal);
    // The argument is the state wanted, not a request to disable: false switches the button off
    // and true switches it on again.
    button->Disable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(colour(), button->_Disabled);
    a.tapObject("HeatButton");
    a.frames(2);
    EXPECT_FALSE(lid->heating());
    EXPECT_EQ(colour(), button->_Disabled) << "an off button ignores the pointer";
    button->Disable(true);
    EXPECT_EQ(colour(), button->_Normal);
    const engine::Vector2 at = a.screenOf("HeatButton");
    // The pointer is placed over the button as well as the touch put down, because the highlight
    // depends on the pointer resting there and the pressed colour on the touch.
    a.world().input().mouseMove(at);
    a.harness().touchDown(0, at);
    a.frames(1);
    // The rise starts when the touch goes down, not when it is lifted.
    EXPECT_TRUE(lid->heating());
    EXPECT_EQ(colour(), button->_Pressed);
    a.frames(1);
    // The pressed colour lasts a single frame: the touch is still down here, yet the highlight has
    // taken over.
    EXPECT_EQ(colour(), button->_HighLight) << "while the pointer rests on it";
    a.harness().touchUp(0, at);
    a.frames(1);
    // Lifting the touch is not enough to lose the highlight; the pointer has to move off the
    // button, here to a corner of the screen.
    a.world().input().mouseMove({1.f, 1.f});
    a.frames(2);
    EXPECT_EQ(colour(), button->_Normal) << "the pointer has left it";
}

// Fixture that enters the learn view from the chapter's menu, like the game's fixture above. It
// leaves the start panel open, so a test has to press Start before parts can be picked.
class ColumnLearnView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter(kChapter));
        ASSERT_TRUE(a.open("CoalAndPetroleum"));
        a.frames(2);
        a.press("LearnButton");
        a.seconds(0.5f);
        ASSERT_EQ(a.activeScene(), "FractionalDistillation_Learn");
        learn = a.object("LearnManager")->getComponent<c_85_Learn>();
        ASSERT_TRUE(learn);
    }
    std::string info() { return a.object("InfoText")->getComponent<engine::Text>()->text; }
    engine::Vector3 scale(const char* name) { return a.object(name)->transform().localScale; }

    ChemHarness a;
    c_85_Learn* learn = nullptr;
};

TEST_F(ColumnLearnView, TheStartPanelComesFirstAndItsTapPicksNothingBehindIt) {
    EXPECT_TRUE(a.shown("StartPanel"));
    EXPECT_FALSE(a.shown("InfoPanel"));
    // Nothing is picked yet, but the flag is already set: it serves as the lock that keeps taps
    // from the parts while a panel is open.
    EXPECT_TRUE(learn->selected);
    a.tapObject("distillerBody");
    EXPECT_FALSE(a.shown("InfoPanel"));
    EXPECT_EQ(scale("distillerBody"), engine::Vector3::one());

    // With the column right behind the Start button, the button's tap only closes the panel.
    const engine::Vector2 at = engine::screenRect(*a.object("StartButton")).center();
    const engine::Ray ray = engine::Camera::main()->screenPointToRay(engine::Vector3(at.x, at.y, 0.f));
    // Distance along the ray to the plane z = 0, from origin.z + along * direction.z = 0. An
    // origin at z = -10 looking along +z, for example, gives 10. The column is then moved to that
    // point, exactly behind the button on the screen.
    const float along = -ray.origin.z / ray.direction.z;
    a.object("distillerBody")->transform().setPosition(ray.origin + ray.direction * along);
    a.frames(2);
    a.world().input().mouseMove(at);
    a.harness().tap(at);
    EXPECT_FALSE(a.shown("StartPanel"));
    // Closing the panel releases the lock, so the same tap could have picked the column right
    // behind it. The checks below make sure that it did not.
    EXPECT_FALSE(learn->selected);
    EXPECT_FALSE(a.shown("InfoPanel"));
    EXPECT_EQ(scale("distillerBody"), engine::Vector3::one());
    // The next tap there picks it.
    a.harness().tap(at);
    EXPECT_TRUE(learn->selected);
    EXPECT_EQ(learn->selectedObj.get(), a.object("distillerBody"));
}

TEST_F(ColumnLearnView, EachPartGrowsAndExplainsItselfUntilClosed) {
    struct Case {
        const char* part;
        const char* begins;
    };
    const Case cases[] = {
        {"crudeOilIntake", "Crude oil is heated till 400°C - 500°C here in a furnace."},
        {"distillerBody", "Due to the temperature of the crude oil being so high"},
        {"butaneOutlet", "Fuel with very low boiling points are formed here like butane, propane, LPG etc."},
        {"petrolOutlet", "Fuel with boiling points between 100°C - 150°C are formed from here."},
        {"keroseneOutlet", "Fuels with boiling points around 200°C are formed here.\n Kerosene"},
        {"dieselOutlet", "Fuels with boiling points around 300°C are formed here.\n Diesel"},
        {"fuelOilOutlet", "Fuels with boiling points around 370°C are formed here.\n Fuel oil"},
    };
    a.press("StartButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // The part's own scale is kept, because closing must give back exactly this one.
        const engine::Vector3 before = scale(c.part);
        // Emptied for each part, so the count of one below covers this tap alone.
        a.log().clear();
        a.tapObject(c.part);
        EXPECT_TRUE(a.shown("InfoPanel"));
        EXPECT_TRUE(learn->selected);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix; the full text is compared on the next line.
        EXPECT_EQ(info().rfind(c.begins, 0), 0u) << info();
        EXPECT_EQ(info(), c_85_Learn::partText(c.part));
        EXPECT_EQ(a.count(c.part), 1u) << "the part's name is logged";
        EXPECT_EQ(scale(c.part), before + engine::Vector3(0.4f, 0.4f, 0.4f));
        // Another tap while one is open changes nothing.
        const char* other = std::string(c.part) == "distillerBody" ? "crudeOilIntake" : "distillerBody";
        a.tapObject(other);
        EXPECT_EQ(scale(other), engine::Vector3::one());
        EXPECT_EQ(info(), c_85_Learn::partText(c.part));
        a.press("CloseButton");
        EXPECT_FALSE(a.shown("InfoPanel"));
        EXPECT_FALSE(learn->selected);
        EXPECT_FALSE(learn->selectedObj);
        // A part that kept its extra 0.4 would be larger at each opening.
        EXPECT_EQ(scale(c.part), before);
    }
    // A name without a text leaves the shown one.
    learn->SetInfoText("Tray");
    EXPECT_EQ(info(), c_85_Learn::partText("fuelOilOutlet"));
    EXPECT_EQ(a.count("Tray"), 1u);
}

}  // namespace
