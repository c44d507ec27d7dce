// The grade 9 rocket speed game, played from the chapter's scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "science/physics/register_physics.h"
#include "science/physics/rocket_speed/rocket_speed.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class9::GRM::QuestionSet;
using Class9::GRM::SliderGraphRep;
using Class9::GRM::TimeSelect;

// Fixture that opens the Motion scene for each test and gets past its story panel, so a test
// starts on a playable question. The helpers act through taps and holds as a student would, and
// read results back from scene text, captured log lines and the game's static counters. Those
// statics belong to the classes and not to the scene, so a test that needs a certain count after
// reopening sets it itself.
class RocketSpeed : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/motion"));
        a.addShell(9, "90101", "Motion");
        a.stubScenes({"MainHomeMenu"});
        // Reloads go by build index: the chapter's one scene, as its manifest lists it.
        a.world().scenes().setBuildList({"Motion"});
        // The sink goes in before the scene opens, so the question logged during opening is
        // captured too; questions() is expected to be 1 before any launch.
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
        // An ASSERT inside a helper returns from that helper alone; the wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(open());
    }
    // Pairs with addSink in SetUp, so lines from later tests do not end up in this test's sink.
    void TearDown() override { engine::log::removeSink(log); }
    // Can be called again in the middle of a test to get a fresh scene. It looks up the game again
    // each time, because the old pointer belongs to the scene that was replaced.
    void open() {
        const bool opened = a.open("Motion");
        // On failure the captured log is printed first, since the assertion below ends the helper
        // without saying why the scene did not open.
        if (!opened)
            for (const auto& l : log->lines()) std::cerr << l.text << "\n";
        ASSERT_TRUE(opened);
        game = a.object("GameManager")->getComponent<QuestionSet>();
        ASSERT_NE(game, nullptr);
        // The story's panel covers the game until it is closed.
        ASSERT_TRUE(a.object("StartPanel")->activeSelf());
        tapUi("StartButton");
        ASSERT_FALSE(a.object("StartPanel")->activeSelf());
    }

    // Taps the middle of the element's screen rectangle and runs two frames so that the effect can
    // be seen by the caller.
    void tapUi(const std::string& name) {
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    // Reads text that stands in the world (TextMesh); ui() below reads canvas text. The distance
    // and time labels are of the first kind, the target and the counters of the second.
    std::string mesh(const std::string& name) {
        return a.object(name)->getComponent<engine::TextMesh>()->text;
    }
    std::string ui(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // std::stoi throws when the text does not start with a number, so an empty label fails the
    // test instead of reading as 0.
    int number(const std::string& name) { return std::stoi(mesh(name)); }
    // Compares whole lines, trailing spaces included: "Win" does not count "Win Sequence ", and
    // "lose " needs its space.
    int lines(const std::string& text) {
        return static_cast<int>(std::count_if(log->lines().begin(), log->lines().end(),
                                              [&](const engine::LogLine& l) { return l.text == text; }));
    }
    // The diamonds standing now, by position (x, y rounded to tenths).
    std::set<std::pair<int, int>> diamonds() {
        // Rounding to tenths gives integer keys that compare exactly: a diamond at (2.2, 1.4)
        // becomes {22, 14}. Two diamonds on the same rounded spot would count once, so the size is
        // a number of distinct places.
        std::set<std::pair<int, int>> out;
        for (auto* d : a.world().findObjectsOfType<Class9::GRM::Diamond>()) {
            const engine::Vector3 p = d->transform().position();
            out.insert({static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.y * 10))});
        }
        return out;
    }
    // Counts questions asked since the log was last cleared. rfind with position 0 can match at
    // the start of the line only, which makes it a prefix test.
    int questions() {
        return static_cast<int>(
            std::count_if(log->lines().begin(), log->lines().end(),
                          [](const engine::LogLine& l) { return l.text.rfind("Result Speed : ", 0) == 0; }));
    }
    // Picks the distance in slot d and the time in slot t the way the student does.
    void pick(int d, int t) {
        // The arguments are zero-based like WinPositionDistance and WinPositionTime, while object
        // names and the stored picks count from one. pick(0, 2) holds Block1, taps TimeSlot3 and
        // expects indi 1 and Indix 3.
        a.holdObject("Block" + std::to_string(d + 1), 0.2f);
        a.tapObject("TimeSlot" + std::to_string(t + 1));
        a.frames(2);
        ASSERT_EQ(SliderGraphRep::indi, d + 1);
        ASSERT_EQ(TimeSelect::Indix, t + 1);
    }
    void pickRight() { pick(game->WinPositionDistance, game->WinPositionTime); }
    // Steps to the next of the three time slots, wrapping from 2 to 0. That slot is wrong for
    // certain because no other slot repeats the right time.
    void pickWrongTime() { pick(game->WinPositionDistance, (game->WinPositionTime + 1) % 3); }
    // Runs a single frame, so a test can look at the verdict before the flight has moved on.
    void launch() {
        a.harness().tap(engine::screenRect(*a.object("LaunchButton")).center());
        a.frames(1);
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    // Not owned. It is valid for the scene opened last and has to be fetched again after a reload.
    QuestionSet* game = nullptr;
};

// Draws many random questions and checks the rules each must keep, whatever the slots they land
// in. A wrong distance that happened to be a whole number of hours at the goal speed would look
// like a second right answer.
TEST_F(RocketSpeed, EveryQuestionHasOneRightPairAndNoOtherWholeHourDistance) {
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0);
    EXPECT_EQ(game->Distances.size(), 4u);
    EXPECT_EQ(game->Times.size(), 3u);
    std::set<int> speeds;
    for (int round = 0; round < 300; ++round) {
        // Round 0 checks the question that opening the scene produced; later rounds ask for new
        // ones.
        if (round > 0) game->SetQuestion();
        SCOPED_TRACE(round);
        const int speed = static_cast<int>(game->RandomGoalSpeed), time = static_cast<int>(game->CorrectTime);
        speeds.insert(speed);
        ASSERT_EQ(ui("TargetText"), std::to_string(speed) + " Km/Hr");
        ASSERT_TRUE(speed >= 20 && speed <= 90 && speed % 10 == 0) << speed;
        // The time must divide the speed: 70 km/h allows 2, 5 or 7 hours, but not 4.
        ASSERT_TRUE(time >= 2 && time <= 8 && speed % time == 0) << time;
        ASSERT_EQ(game->CorrectDistance, static_cast<float>(speed * time));
        for (int d = 0; d < 4; ++d) {
            const int shown = number("Distance" + std::to_string(d + 1));
            if (d == game->WinPositionDistance) {
                ASSERT_EQ(shown, speed * time);
            } else {
                ASSERT_TRUE(shown >= 30 && shown <= 390 && shown % 10 == 0) << shown;
                // At 40 km/h a wrong slot may show 130 but not 120, which would be exactly 3
                // hours.
                ASSERT_NE(shown % speed, 0) << shown << " at " << speed;
            }
        }
        for (int t = 0; t < 3; ++t) {
            const int shown = number("Time" + std::to_string(t + 1));
            if (t == game->WinPositionTime) {
                ASSERT_EQ(shown, time);
            } else {
                // A wrong time only has to differ from the right one; the two wrong slots are not
                // compared with each other.
                ASSERT_TRUE(shown >= 2 && shown <= 8 && shown != time) << shown;
            }
        }
    }
    // Steps of ten from 20 to 90 make eight speeds. With even draws, 300 rounds leave practically
    // no chance of missing one.
    EXPECT_EQ(speeds.size(), 8u) << "every goal speed 20..90 comes up";
    const std::string logged = "Result Speed : " + std::to_string(static_cast<int>(game->RandomGoalSpeed)) +
                               " Distance : " + std::to_string(static_cast<int>(game->CorrectDistance)) +
                               " Time : " + std::to_string(static_cast<int>(game->CorrectTime));
    // At least one, not exactly one, because the last question may have been drawn in an earlier
    // round as well.
    EXPECT_GE(lines(logged), 1) << logged;
}

// Fixes the question by hand at 40 x 4 = 160 and has only the labels redrawn, then checks
// separately how the time is drawn for that speed.
TEST_F(RocketSpeed, FortyKilometresAnHourInFourHours) {
    game->RandomGoalSpeed = 40.f;
    game->CorrectTime = 4.f;
    game->CorrectDistance = 160.f;
    for (int round = 0; round < 200; ++round) {
        game->SetText();
        // The winning slot is read again after each SetText, so the check holds wherever the right
        // values are placed.
        ASSERT_EQ(number("Distance" + std::to_string(game->WinPositionDistance + 1)), 160);
        for (int d = 0; d < 4; ++d)
            if (d != game->WinPositionDistance) {
                ASSERT_NE(number("Distance" + std::to_string(d + 1)) % 40, 0);
            }
        ASSERT_EQ(number("Time" + std::to_string(game->WinPositionTime + 1)), 4);
    }
    // The right time for 40 divides it.
    std::set<int> times;
    for (int i = 0; i < 200; ++i) {
        game->GetAnswer(40.f);
        times.insert(static_cast<int>(game->CorrectTime));
        ASSERT_EQ(game->CorrectDistance, 40.f * game->CorrectTime);
    }
    // Of the hours 2 to 8, the numbers 3, 6 and 7 do not divide 40. Comparing the whole set also
    // demands that each of the four remaining times turns up within 200 draws.
    EXPECT_EQ(times, (std::set<int>{2, 4, 5, 8}));
}

// Checks the visible side of a pick: the slider head, the colour of the blocks and the hammer must
// agree with the stored indices.
TEST_F(RocketSpeed, TheBarAndTheSlotsShowWhatIsPicked) {
    a.holdObject("Block3", 0.2f);
    a.frames(1);
    EXPECT_EQ(SliderGraphRep::indi, 3);
    const engine::Vector3 head = a.object("SliderHead")->transform().position();
    const engine::Vector3 end = a.object("HeadPos3")->transform().position();
    EXPECT_NEAR(head.x, end.x, 1e-4f);
    EXPECT_NEAR(head.y, end.y, 1e-4f);
    for (int k = 1; k <= 4; ++k) {
        const engine::Color c =
            a.object("Block" + std::to_string(k))->getComponent<engine::Renderer>()->material().color;
        const bool white = c.r == 1.f && c.g == 1.f && c.b == 1.f;
        // Blocks up to the picked one are tinted and those beyond it stay pure white, so picking 3
        // leaves only Block4 white.
        EXPECT_EQ(white, k > 3) << "block " << k;
    }
    a.tapObject("TimeSlot2");
    a.frames(1);
    EXPECT_EQ(TimeSelect::Indix, 2);
    EXPECT_NEAR(a.object("Hammer")->transform().position().x,
                a.object("HammerPos2")->transform().position().x, 1e-4f);
    // The log has not been cleared since SetUp, so this also shows that the slot number was logged
    // just once.
    EXPECT_EQ(lines("2"), 1);
}

// Each animation carries the rocket through its own diamonds only.
TEST_F(RocketSpeed, TheFlightsCollectTheDiamondsOnTheirPaths) {
    // Taken before any flight and reused as the baseline for each case, since reopening puts the
    // diamonds back in the same places.
    const std::set<std::pair<int, int>> all = diamonds();
    ASSERT_EQ(all.size(), 8u);
    struct Case {
        int status;
        std::set<std::pair<int, int>> taken;
    };
    // Keys are tenths: status 1 passes the diamond at (2.2, 1.4), status 2 the column at x = 0
    // from y = 1.1 to 3.5. Three of the eight lie on none of these paths.
    const Case cases[] = {{0, {}}, {1, {{22, 14}}}, {2, {{0, 11}, {0, 19}, {0, 27}, {0, 35}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_NO_FATAL_FAILURE(open());
        // The count is static, so what the previous case collected would otherwise be added to
        // this one.
        QuestionSet::DiamondCount = 0;
        // Sets the animation directly, without a launch, so no verdict or health change takes
        // part.
        game->RocketAnimator->setInteger("Status", c.status);
        a.seconds(2.5f);
        std::set<std::pair<int, int>> left = all;
        for (const auto& p : c.taken) left.erase(p);
        // Comparing the full sets catches a diamond taken by mistake as well as one that was
        // missed.
        EXPECT_EQ(diamonds(), left);
        EXPECT_EQ(QuestionSet::DiamondCount, static_cast<int>(c.taken.size()));
        EXPECT_EQ(ui("DiamondText"), std::to_string(c.taken.size()));
        // Home again on the pad.
        EXPECT_NEAR(a.object("Rocket")->transform().position().y, 0.f, 0.05f);
    }
}

// Sends a foreign body into a diamond twice, first marked as Others and then with no Enums
// component at all. Neither may collect.
TEST_F(RocketSpeed, OnlyTheRocketCollects) {
    engine::GameObject& other = a.world().createObject("Probe");
    other.addComponent<engine::BoxCollider>();
    auto* body = other.addComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the probe stays where the test puts it instead of falling
    // away.
    body->isKinematic = true;
    body->useGravity = false;
    auto* kind = other.addComponent<Class9::GRM::Enums>();
    kind->TypeOfObject = Class9::GRM::Character::Others;
    // The tagged pass has to come first, because the second one removes the component for good.
    for (bool tagged : {true, false}) {
        SCOPED_TRACE(tagged);
        if (!tagged) a.world().destroyImmediate(*kind);
        // Moves the probe clear of the diamonds first, so that each pass enters the one at (0,
        // 1.9) afresh instead of starting inside it.
        other.transform().setPosition(engine::Vector3(0.f, -6.f, 0.f));
        a.frames(2);
        other.transform().setPosition(engine::Vector3(0.f, 1.9f, 0.f));
        a.frames(5);
        EXPECT_EQ(diamonds().size(), 8u);
        EXPECT_EQ(QuestionSet::DiamondCount, 0);
    }
}

// Follows one right launch through flight and reset, tapping launch again at several moments to
// show that Block holds until the choices reopen.
TEST_F(RocketSpeed, ARightLaunchScoresAndTheNextQuestionWaitsForTheReset) {
    pickRight();
    EXPECT_EQ(questions(), 1);
    launch();
    EXPECT_EQ(lines("correct"), 1);
    EXPECT_EQ(lines("Win"), 1);
    EXPECT_TRUE(game->Block);
    // Ignored while it flies...
    launch();
    a.seconds(1.0f);
    launch();
    // The sum covers both verdicts, so it stays at 1 only if the extra taps were not judged at
    // all.
    EXPECT_EQ(lines("correct") + lines("lose "), 1);
    a.seconds(1.2f);
    // Four is what the status 2 flight takes from the column at x = 0.
    EXPECT_EQ(QuestionSet::DiamondCount, 4);
    EXPECT_EQ(lines("Win Sequence "), 1);
    // The line with "in " belongs to winning the whole game, which four diamonds are not enough
    // for.
    EXPECT_EQ(lines("Win Sequence in "), 0);
    EXPECT_EQ(questions(), 2) << "the next question comes with the reset";
    EXPECT_EQ(game->RocketAnimator->getInteger("Status"), 5);
    // ... and while it resets; the diamonds come back 2 s into it, the choices open 1 s later.
    launch();
    a.seconds(1.6f);
    launch();
    EXPECT_EQ(lines("correct") + lines("lose "), 1);
    EXPECT_EQ(diamonds().size(), 8u);
    EXPECT_EQ(a.object("GameManager")->childCount(), 8u) << "the new diamonds are the manager's";
    a.seconds(1.2f);
    EXPECT_FALSE(game->Block);
    EXPECT_EQ(game->RocketAnimator->getInteger("Status"), 6);
    EXPECT_EQ(QuestionSet::HealthCount, 3);
    EXPECT_EQ(ui("HealthText"), "3");
    EXPECT_EQ(ui("DiamondText"), "4");
    // The slots are read from the new question, so a second "correct" proves both that input is
    // open again and that the new question is the one judged.
    pickRight();
    launch();
    EXPECT_EQ(lines("correct"), 2);
    EXPECT_TRUE(a.journal().empty()) << "the game posts nothing";
}

// Plays three losses in a row. Each costs one health at once, but the panel after the third
// appears only about two seconds later.
TEST_F(RocketSpeed, WrongLaunchesCostHealthAndTheThirdEndsTheGame) {
    for (int loss = 1; loss <= 3; ++loss) {
        SCOPED_TRACE(loss);
        // Right distance with a wrong time, then a wrong distance with the right time.
        if (loss == 2)
            pick((game->WinPositionDistance + 1) % 4, game->WinPositionTime);
        else
            pickWrongTime();
        launch();
        EXPECT_EQ(lines("lose "), 1);
        // The game logs each winning slot against the pick, both zero-based. With winning slots 2
        // and 0 and picks stored as 3 and 2, the line reads "2 == 2 : 0 == 1".
        EXPECT_EQ(
            lines(std::to_string(game->WinPositionDistance) +
                  " == " + std::to_string(SliderGraphRep::indi - 1) + " : " +
                  std::to_string(game->WinPositionTime) + " == " + std::to_string(TimeSelect::Indix - 1)),
            1);
        const int status = game->RocketAnimator->getInteger("Status");
        EXPECT_TRUE(status == 0 || status == 1) << status;
        EXPECT_EQ(QuestionSet::HealthCount, 3 - loss);
        // The two waits bracket the moment of the check: nothing at 1.9 s, and at 2.1 s the panel,
        // on the third loss only.
        a.seconds(1.9f);
        EXPECT_FALSE(a.object("LosePanel")->activeSelf());
        a.seconds(0.2f);
        EXPECT_EQ(a.object("LosePanel")->activeSelf(), loss == 3);
        // Lets the reset finish so the next pick is accepted; clearing the log then keeps the
        // counts per loss.
        a.seconds(3.f);
        log->clear();
    }
    EXPECT_EQ(QuestionSet::HealthCount, 3);
    // A losing flight with status 1 can pick up a diamond, so zero here shows that the end of the
    // game clears the count.
    EXPECT_EQ(QuestionSet::DiamondCount, 0);
    a.frames(2);
    log->clear();
    EXPECT_EQ(ui("HealthText"), "3");
    EXPECT_EQ(ui("DiamondText"), "0");
    // Try again reloads the scene with fresh health.
    tapUi("LosePanelRetry");
    a.frames(3);
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0);
    EXPECT_EQ(a.activeScene(), "Motion");
    EXPECT_FALSE(a.object("LosePanel")->activeSelf());
    EXPECT_EQ(ui("HealthText"), "3");
    EXPECT_TRUE(a.journal().empty());
}

// Nine diamonds so far: the right launch wins only if its flight takes one more before the check.
TEST_F(RocketSpeed, TenDiamondsAfterARightLaunchWin) {
    for (bool diamondsStand : {false, true}) {
        SCOPED_TRACE(diamondsStand);
        ASSERT_NO_FATAL_FAILURE(open());
        // Set after open(), so the flight starts one short of ten.
        QuestionSet::DiamondCount = 9;
        if (!diamondsStand)
            for (auto* d : a.world().findObjectsOfType<Class9::GRM::Diamond>())
                a.world().destroy(d->gameObject());
        pickRight();
        launch();
        a.seconds(2.1f);
        EXPECT_EQ(a.object("WinPanel")->activeSelf(), diamondsStand);
        EXPECT_EQ(lines("Win Sequence in "), diamondsStand ? 1 : 0);
        // A win puts the count back to 0; without diamonds on the path it stays at 9 and the game
        // goes on.
        EXPECT_EQ(QuestionSet::DiamondCount, diamondsStand ? 0 : 9);
        EXPECT_EQ(QuestionSet::HealthCount, 3);
        log->clear();
    }
}

// The counters and the picks outlive the scene: coming back keeps them.
TEST_F(RocketSpeed, CountersAndPicksSurviveLeavingAndComingBack) {
    pickWrongTime();
    launch();
    // Long enough for the lost flight and its reset to finish before the scene is left.
    a.seconds(5.5f);
    const int d = SliderGraphRep::indi, t = TimeSelect::Indix;
    ASSERT_TRUE(a.harness().loadScene("MainHomeMenu"));
    a.frames(2);
    ASSERT_NO_FATAL_FAILURE(open());
    a.frames(2);
    EXPECT_EQ(QuestionSet::HealthCount, 2);
    EXPECT_EQ(ui("HealthText"), "2");
    EXPECT_EQ(SliderGraphRep::indi, d);
    EXPECT_EQ(TimeSelect::Indix, t);
    // Nothing was picked in the reopened scene, so the head and the hammer can stand here only
    // because the scene applied the stored picks. Those count from one, like the object names.
    EXPECT_NEAR(a.object("SliderHead")->transform().position().x,
                a.object("HeadPos" + std::to_string(d))->transform().position().x, 1e-4f);
    EXPECT_NEAR(a.object("Hammer")->transform().position().x,
                a.object("HammerPos" + std::to_string(t))->transform().position().x, 1e-4f);
}

}  // namespace
