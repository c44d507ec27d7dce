/*
 * Exercises the activity harness together with the kit's round, drag and leave helpers, using
 * small sample behaviours attached to objects of a fixture scene. Each test starts in the freshly
 * opened sample scene, adds a grade's shell where it needs one, attaches a behaviour and plays
 * input through the harness. Results are read from the journal of sent data, the active scene or
 * object positions.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/leave_post.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"
#include "tests/kit/support/activity_harness.h"

namespace {

// A one-question game: tapping the answer wins; the piece drags at its depth with its height held.
template <class Poster>
struct SampleGame : engine::Behaviour {
    kit::GameRound<Poster> round;
    kit::DragAtDepth drag;
    void awake() override {
        drag.rule.constraint = kit::DragConstraint::HoldAxes;
        drag.rule.held[1] = true;
    }
    void onMouseDown() override {
        // Once the verdict is in, accepting() must be false, or the second tap in winAs would win
        // again and add another journal entry.
        if (round.accepting()) round.win();
    }
    void update() override { round.tick(); }
};

// The piece's own drag handler.
struct SamplePiece : engine::Behaviour {
    kit::DragAtDepth drag;
    // Positions come from the mouse, not from the touch, so the harness has to move both during a
    // drag.
    void onMouseDown() override { drag.begin(gameObject(), engine::world().input().mousePosition()); }
    void onMouseDrag() override { drag.follow(engine::world().input().mousePosition()); }
    void onMouseUp() override { drag.end(); }
};

// A grade 7 game that posts a loss when left through the navigator before its verdict.
struct LeavingGame : engine::Behaviour {
    // Must stay above leavePost, which takes the round in its initializer; members are built in
    // the order of declaration.
    kit::GameRound<Class7::Analytics> round;
    kit::LeavePost<Class7::loadscene> leavePost{round};
    void onEnable() override { leavePost.onEnable(); }
    void onDisable() override { leavePost.onDisable(); }
};

class SampleActivity : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addFixture("kit/support/sample_game.json"));
        // The leaving test opens this scene, so an empty one has to exist under that name.
        a.stubScenes({"Menu_Heat"});
        ASSERT_TRUE(a.open("SampleGame"));
    }
    template <class Poster>
    void winAs(int grade) {
        // The shell goes in first, so the poster is in the scene before the game component is
        // attached.
        a.addShell(grade, "game-" + std::to_string(grade), "Sample", "ARVersion", "PlainVersion");
        a.object("Answer")->addComponent<SampleGame<Poster>>();
        // Gives the new component a frame before it is tapped.
        a.frames();
        a.tapObject("Answer");
        a.tapObject("Answer");  // after the verdict: ignored
        a.seconds(1.f);
    }
    kit_test::ActivityHarness a;
};

TEST_F(SampleActivity, AWinIsJournaledOnceForEachGradeAndGrade8PostsNothing) {
    struct Case {
        int grade;
        // Every winAs instance has the same signature, so a member pointer lets the table choose
        // the poster type, which a run-time grade could not.
        void (SampleActivity::*win)(int);
        bool posted;
    };
    const Case cases[] = {{6, &SampleActivity::winAs<Class6::Analytics>, true},
                          {7, &SampleActivity::winAs<Class7::Analytics>, true},
                          {8, &SampleActivity::winAs<Class8::Analytics>, false},
                          {9, &SampleActivity::winAs<Class9::Analytics>, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        // Opening the scene again gives each grade an Answer without the game component of the
        // grade before.
        ASSERT_TRUE(a.open("SampleGame"));
        // Entries of earlier grades stay in the journal, so the check is for one more than before,
        // not for a total.
        const size_t before = a.journal().size();
        (this->*c.win)(c.grade);
        ASSERT_EQ(a.journal().size(), before + 1);
        const shell::SentDataEntry& e = a.journal().back();
        EXPECT_EQ(e.grade, c.grade);
        EXPECT_EQ(e.gameId, "game-" + std::to_string(c.grade));
        EXPECT_EQ(e.chapterName, "Sample");
        EXPECT_TRUE(e.won);
        // Grade 8 still gets its journal entry; just its posted flag is false.
        EXPECT_EQ(e.posted, c.posted);
    }
}

TEST_F(SampleActivity, LeavingThroughTheGrade7NavigatorPostsALoss) {
    a.addShell(7, "game-leave", "Sample");
    a.object("Answer")->addComponent<LeavingGame>();
    a.frames();
    // Stops game time before leaving: the change of scene must work while paused, and the scale
    // must be back at 1 afterwards.
    a.world().time().timeScale = 0.f;
    // The instance is dereferenced here, so the grade 7 shell has to be added first.
    Class7::loadscene::instance->loadlevels("Menu_Heat");
    a.frames(3);
    // An exact count, so the journal must be empty when the test begins. It is fatal because the
    // lines below index the first entry.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_EQ(a.journal()[0].grade, 7);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    EXPECT_EQ(a.activeScene(), "Menu_Heat");
    EXPECT_EQ(a.world().time().timeScale, 1.f);
}

TEST_F(SampleActivity, TheSwitcherGetsBothTemplatesAndPiecesDragByName) {
    kit_test::ShellObjects shell = a.addShell(9, "g", "Sample", "ARVersion", "PlainVersion");
    ASSERT_NE(shell.switcher, nullptr);
    EXPECT_EQ(shell.switcher->ArScene.get(), a.object("ARVersion"));
    EXPECT_EQ(shell.switcher->normalScene.get(), a.object("PlainVersion"));

    a.object("Piece")->addComponent<SamplePiece>();
    a.frames();
    // A point farther back appears nearer the centre: the piece stays at its own depth.
    a.dragObjectTo("Piece", {3, 1, 3});
    const engine::Vector3 p = a.object("Piece")->transform().position();
    // The expected values fit a camera 10 units in front of the piece's plane, looking at its
    // centre. The target lies 3 units farther, at distance 13, so its offset shrinks by 10/13: x =
    // 3 becomes about 2.31 and y = 1 about 0.77.
    EXPECT_NEAR(p.x, 3.f * 10.f / 13.f, 0.05f);
    EXPECT_NEAR(p.y, 1.f * 10.f / 13.f, 0.05f);
    EXPECT_NEAR(p.z, 0.f, 0.05f);
}

TEST_F(SampleActivity, UnknownNamesFailTheTestWithTheName) {
    // The macro wants exactly one non-fatal failure containing the text, so a harness helper that
    // reported the same problem twice would fail here.
    EXPECT_NONFATAL_FAILURE(a.tapObject("Nowhere"), "no object Nowhere");
    EXPECT_NONFATAL_FAILURE(a.open("NoSuchScene"), "scene NoSuchScene did not open");
    EXPECT_NONFATAL_FAILURE(a.findTarget("ghost"), "no image target ghost");
}

}  // namespace
