// The family core through a member made only of policies: a containment piece, a distance piece and
// a grade 7 checker with a start button, driven as the app runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/text_mesh.h"
#include "engine/store/device.h"
#include "engine/ui/graphic.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/piece.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

class TestChecker;

// Compile-time settings for a piece. The snap test is the template argument, so the two piece
// classes below differ in that alone.
template <kit::labelling::SnapTest Test>
struct TestPiecePolicy {
    static constexpr auto test = Test;
    static constexpr auto feedback = kit::labelling::SnapFeedback::Vibrate;
    static constexpr float grabLift = 0.f;
    static constexpr bool logsName = false;
    // Only declared here. The body calls the checker, whose base class needs BoxPiece, which in
    // turn needs this policy, so it can be defined only after the checker.
    static void snapped();
};

// Each piece passes itself to its base and adds nothing, so what these tests see comes from the
// core and the policy.
class BoxPiece
    : public kit::labelling::PieceBody<BoxPiece, TestPiecePolicy<kit::labelling::SnapTest::Containment>> {};
class NearPiece
    : public kit::labelling::PieceBody<NearPiece, TestPiecePolicy<kit::labelling::SnapTest::Distance>> {};

// Settings for the checker: the types it posts and navigates through, and its choices as
// constants. With clearsOnIncomplete set, a check that finds pieces missing empties the win text,
// which a test below looks at.
struct TestCheckerPolicy {
    using Poster = Class7::Analytics;
    using Navigator = Class7::loadscene;
    static constexpr bool resetsOnEnable = false;
    static constexpr bool leaveOnEnable = false;
    static constexpr bool clearsOnIncomplete = true;
};

class TestChecker : public kit::labelling::TimedChecker<TestChecker, BoxPiece, TestCheckerPolicy,
                                                        kit::labelling::CheckingSlot<TestChecker>> {
  public:
    int wins = 0;
    // Called by the core when a check finds the activity complete. It can also run after a
    // time-out has already been posted, in which case postWin adds no second entry, yet the timer
    // is still hidden and the win counted.
    void won() {
        postWin();
        stopAndHideTimer();
        ++wins;
    }
    static void declare(engine::TypeBuilder<TestChecker>& t) { declareChecker(t); }
};

template <kit::labelling::SnapTest Test>
void TestPiecePolicy<Test>::snapped() {
    // Each snap asks for a check, so the last piece placed completes the activity without a
    // button. With no checker present the snap still stands and nothing is checked.
    if (TestChecker* c = TestChecker::checker()) c->checkingstart();
}

class LabellingCore : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Registry& r = engine::registry();
        // The registry is shared by all tests in the process while this setup runs before each
        // one, so the types are added only the first time. This comes before the scene is opened,
        // which needs them to build its components.
        if (!r.find("Test.Checker")) {
            r.add<BoxPiece>("Test.BoxPiece");
            r.add<NearPiece>("Test.NearPiece");
            r.add<TestChecker>("Test.Checker");
        }
        a.world().input().setScreenSize(1280, 720);
        ASSERT_TRUE(a.addFixture("kit/labelling/labelling_core.json"));
        // Gives the test that leaves the activity a scene to arrive in.
        a.stubScenes({"Elsewhere"});
        ASSERT_TRUE(a.open("LabellingCore"));
        checker = a.object("Checker")->getComponent<TestChecker>();
        box = a.object("BoxPiece")->getComponent<BoxPiece>();
        near = a.object("NearPiece")->getComponent<NearPiece>();
        ASSERT_TRUE(checker && box && near);
    }
    // Brings in the object that posts results. Tests that count journal entries call it, because
    // without it a verdict is marked as sent but nothing reaches the journal.
    void withShell() { a.addShell(7, "70399", "Core"); }
    std::string time() { return a.object("TimeText")->getComponent<engine::TextMesh>()->text; }
    std::string label() { return a.object("Label")->getComponent<engine::Text>()->text; }
    engine::Vector3 pos(const std::string& name) { return a.object(name)->transform().position(); }

    kit_test::ActivityHarness a;
    // These point into the scene opened by the setup. A test that opens the scene again has to
    // look its components up anew.
    TestChecker* checker = nullptr;
    BoxPiece* box = nullptr;
    NearPiece* near = nullptr;
};

TEST_F(LabellingCore, SnapBordersOfBothTests) {
    struct Case {
        const char* piece;
        engine::Vector3 point;  // relative to where the piece is dropped
        bool snaps;
    };
    // The box piece is 1.5 x 0.2 x 0.7: its bounds reach 0.75 to either side in x, 0.35 in z.
    const Case cases[] = {
        {"BoxPiece", {0, 0, 0}, true},        {"BoxPiece", {0.74f, 0, 0.34f}, true},
        {"BoxPiece", {0.75f, 0, 0}, true},    {"BoxPiece", {0.76f, 0, 0}, false},
        {"BoxPiece", {0, 0, 0.36f}, false},   {"BoxPiece", {0, 0.2f, 0}, false},
        {"NearPiece", {0.99f, 0, 0}, true},   {"NearPiece", {1.f, 0, 0}, false},
        {"NearPiece", {0, 0.7f, 0.7f}, true}, {"NearPiece", {0.3f, 0, 0.98f}, false},
    };
    const engine::Vector3 drop(0, 0.15f, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.piece) + " " + std::to_string(c.point.x) + "," +
                     std::to_string(c.point.y) + "," + std::to_string(c.point.z));
        // Looked up by the common base, so one loop can drive both kinds of piece.
        kit::labelling::PieceCore* piece = a.object(c.piece)->getComponent<kit::labelling::PieceCore>();
        const std::string pointName = std::string(c.piece) == "BoxPiece" ? "BoxPoint" : "NearPoint";
        // A snapped piece is locked, so the flag is cleared to let the next case use the same
        // piece.
        piece->hassnaped = false;
        a.object(pointName)->transform().setPosition(drop + c.point);
        a.object(c.piece)->transform().setPosition(drop);
        // The handlers are called directly with no frame between them, so the piece is released
        // exactly where it was placed. A pointer drag could shift it and blur cases that differ by
        // 0.01.
        piece->onMouseDown();
        EXPECT_EQ(label(), piece->textstring);
        piece->onMouseUp();
        EXPECT_EQ(piece->hassnaped, c.snaps);
        // A snap moves the piece onto its point, not just near it; a miss sends it back to where
        // it started.
        EXPECT_EQ(pos(c.piece), c.snaps ? drop + c.point : piece->initpos);
        EXPECT_EQ(label(), "");
    }
}

TEST_F(LabellingCore, APieceTakesOnlyItsOwnPointAndIsLockedOnceSnapped) {
    withShell();
    // The count runs on for the whole process, so the test compares with its value at the start.
    const int vibrations = engine::vibrationCount();
    // The point of the other piece is no target for this one, so it goes back to its starting
    // place.
    a.dragObjectTo("BoxPiece", pos("NearPoint"));
    EXPECT_EQ(pos("BoxPiece"), engine::Vector3(-2, 0.15f, -2));
    EXPECT_FALSE(box->hassnaped);

    a.dragObjectTo("BoxPiece", pos("BoxPoint"));
    EXPECT_TRUE(box->hassnaped);
    EXPECT_EQ(pos("BoxPiece"), pos("BoxPoint"));
    EXPECT_EQ(engine::vibrationCount(), vibrations + 1);

    // Once locked, the piece ignores the drag altogether: it neither moves nor shows its label.
    a.dragObjectTo("BoxPiece", {0, 0.15f, 0});
    EXPECT_EQ(pos("BoxPiece"), pos("BoxPoint"));
    EXPECT_EQ(label(), "");
}

TEST_F(LabellingCore, TheCountdownRunsOnlyAfterTheStartButtonWhileTheTargetIsFound) {
    withShell();
    EXPECT_EQ(time(), "Time Left: 10");  // written before the first frame; halves go up

    a.findTarget("core");
    a.seconds(2.f);
    // The full time is 9.5 s, shown as 10. Finding the target is not enough to start it running.
    EXPECT_FLOAT_EQ(checker->tick, 9.5f);  // no start yet

    checker->SetStartButton(true);
    a.seconds(2.f);
    EXPECT_NEAR(checker->tick, 7.5f, 0.05f);
    a.loseTarget("core");
    // Both the value and the shown text are kept, since losing the target must stop the countdown
    // and not just its display.
    const float frozen = checker->tick;
    const std::string shown = time();
    a.seconds(3.f);
    EXPECT_FLOAT_EQ(checker->tick, frozen);
    EXPECT_EQ(time(), shown);
    a.findTarget("core");
    a.seconds(1.f);
    EXPECT_NEAR(checker->tick, frozen - 1.f, 0.05f);

    // About 6.5 s are left here, so 7 s carry the countdown past zero and give the one lost entry.
    a.seconds(7.f);
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    EXPECT_FALSE(checker->StartButtonClick);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);

    // Completing after the time-out plays the win effect but posts nothing more.
    a.dragObjectTo("BoxPiece", pos("BoxPoint"));
    EXPECT_EQ(checker->wins, 1);
    EXPECT_FALSE(a.object("TimeText")->activeSelf());
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(LabellingCore, CompletingBeforeTheStartWinsOnceAndTheLeaveAfterwardsPostsNothing) {
    withShell();
    // One of the two required pieces exists and the other entry is null. The snap triggers a check
    // that passes over the null and ends at 1 of 2, so there is no win.
    checker->allcheck = {box, nullptr};
    checker->totalcount = 2;
    a.dragObjectTo("BoxPiece", pos("BoxPoint"));
    EXPECT_EQ(checker->wins, 0);
    EXPECT_EQ(a.object("WinText")->getComponent<engine::Text>()->text, "");  // incomplete: cleared

    // Lowering the total makes the same board complete. The check is called by hand because the
    // locked piece cannot snap again.
    checker->totalcount = 1;
    checker->checkingstart();
    EXPECT_EQ(checker->wins, 1);
    // Leaving normally posts a loss if there is no verdict yet. Here the win came first, so the
    // journal must still hold just that entry once the frames have carried the scene change
    // through.
    Class7::loadscene::instance->loadlevels("Elsewhere");
    a.frames(3);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.activeScene(), "Elsewhere");
}

TEST_F(LabellingCore, TheLeavePostInEachState) {
    struct Case {
        const char* state;
        bool poster;
        size_t posts;
    };
    for (const Case& c : {Case{"playing", true, 1}, Case{"no poster", false, 0}}) {
        SCOPED_TRACE(c.state);
        // A fresh scene for each case, so the sent flag and any poster from the last one do not
        // carry over. The journal is compared with its earlier size.
        ASSERT_TRUE(a.open("LabellingCore"));
        TestChecker* ch = a.object("Checker")->getComponent<TestChecker>();
        const size_t before = a.journal().size();
        if (c.poster) withShell();
        ch->LoadLevel();
        // The second leave must add nothing: the first one set the flag, even in the case where no
        // poster was there to take the result.
        ch->LoadLevel();
        EXPECT_TRUE(ch->haveSentAnalysis);
        ASSERT_EQ(a.journal().size(), before + c.posts);
        if (c.posts) {
            EXPECT_FALSE(a.journal().back().won);
        }
        // Nothing posts after the first verdict, even once a poster exists.
        a.addShell(7, "70399", "Core");
        ch->LoadLevel();
        EXPECT_EQ(a.journal().size(), before + c.posts);
    }
}

// No pieces out of a total of zero would match as numbers, yet this must count neither as a win
// nor as a verdict.
TEST_F(LabellingCore, AnEmptyPieceListNeverWins) {
    checker->allcheck.clear();
    checker->totalcount = 0;
    checker->checkingstart();
    EXPECT_EQ(checker->wins, 0);
    EXPECT_FALSE(checker->haveSentAnalysis);
}

}  // namespace
