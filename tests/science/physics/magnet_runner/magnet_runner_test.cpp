/*
 * Plays the magnet runner through a scripted harness and checks its scoring, its endings, the lane
 * changes, the spawning and the AR tracking, and apart from the game the attract and repel
 * demonstration. Most tests call openGame, which lets the chapter's switcher bring in the plain or
 * AR game and then looks up the track, runner and magnet components. They call quietTrack next, so
 * that the objects meeting the runner are those a test places itself, mostly through bring.
 * Outcomes are read from the static isdestroy flag, the end panel and the entries added to the
 * harness journal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "play/switcher/loader_script.h"
#include "science/physics/magnet_runner/magnet_runner.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using engine::Vector3;

// The runner stops within 0.05 of its lane, or after a step of 7 units a second past it.
constexpr float kLaneTolerance = 0.13f;

// GoogleTest builds a new fixture for each test, so the harness and the pointers start fresh,
// while isdestroy is static and outlives them. The three component pointers own nothing and stay
// null until openGame has run; opening the game again looks them up anew.
class MagnetRunner : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test plays on without its
    // chapter.
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/fun_with_magnets"));
        a.stubScenes({"MainHomeMenu"});
    }

    // The chapter scene, then the plain or AR game copied in by its switcher.
    void openGame(bool ar = false) {
        ASSERT_TRUE(a.open("FunWithMagnets"));
        a.frames(2);
        auto* switcher = a.object("gameManager")->getComponent<LoaderScript>();
        // The mode has to be set before the next call, which brings in the game according to it.
        switcher->isAR = ar;
        switcher->mainGameScene();
        // The track, runner and magnet belong to the game just brought in, so they are looked up
        // after this short wait and not before it.
        a.seconds(0.1f);
        track = a.object("MagnetTrack")->getComponent<Class6::spawnobstacle>();
        runner = a.object("Runner")->getComponent<Class6::destroyhimself>();
        flip = a.object("MagnetControl")->getComponent<Class6::flipmagnet>();
        ASSERT_NE(track, nullptr);
        ASSERT_NE(runner, nullptr);
        ASSERT_NE(flip, nullptr);
    }
    // No random spawns: each test brings its own objects.
    void quietTrack() { track->cancelInvoke(); }

    // A fresh star or obstacle from the track, put in the runner's lane 1.5 units before it; the
    // track carries it through the runner.
    engine::GameObject& bring(bool star) {
        if (star)
            track->spawnstar();
        else
            track->spawnobstaclecontent();
        // Relies on the spawn calls adding the new object at the end of the list.
        engine::GameObject& o = *track->allobstacle.back();
        const Vector3 r = a.object("Runner")->transform().position();
        // Objects travel towards greater x, so "before" the runner means a smaller x. At the 4
        // units a second measured in the AR test, 0.8 s carries the object 3.2 units, from 1.5
        // before the runner to about 1.7 beyond it. Setting y and z to the runner's own makes the
        // two meet whichever lane it is in.
        o.transform().setPosition(Vector3(r.x - 1.5f, r.y, r.z));
        a.seconds(0.8f);
        return o;
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // Gives the magnet's heading about the vertical axis, measured from +z towards +x. atan2
    // answers between -180 and 180, and negative angles are moved up a full circle: a forward of
    // (-1, 0, 0) gives -90 and is returned as 270.
    float magnetYaw() {
        const Vector3 f = a.object("Magnet")->transform().forward();
        const float d = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
        return d < 0.f ? d + 360.f : d;
    }
    float runnerZ() { return a.object("Runner")->transform().position().z; }
    // Uses a fixed screen point and not an object, so the tap doesn't depend on where the magnet
    // or the runner stands.
    void tapScreen() { a.harness().tap(engine::Vector2(640.f, 360.f)); }

    kit_test::ActivityHarness a;
    Class6::spawnobstacle* track = nullptr;
    Class6::destroyhimself* runner = nullptr;
    Class6::flipmagnet* flip = nullptr;
};

// The score stops at fifteen: the star that finds it already there adds no point but ends the game
// as won.
TEST_F(MagnetRunner, SixteenthStarEndsTheGameWonAndTheScoreStaysFifteen) {
    openGame();
    quietTrack();
    for (int i = 1; i <= 15; ++i) {
        engine::GameObject& star = bring(true);
        // Stops at the first missed star, because the score would lag behind i in all later
        // rounds.
        ASSERT_FALSE(star.activeSelf()) << "star " << i << " is caught and hidden";
        ASSERT_EQ(runner->score, i);
    }
    EXPECT_EQ(text("ScoreText"), "Score:15");
    EXPECT_FALSE(a.object("EndPanel")->activeSelf());
    EXPECT_FALSE(Class6::destroyhimself::isdestroy);
    // The journal is compared with its earlier size, so exactly one new entry is asked for
    // whatever it held before.
    const size_t before = a.journal().size();
    bring(true);
    EXPECT_TRUE(Class6::destroyhimself::isdestroy);
    EXPECT_EQ(runner->score, 15);
    EXPECT_EQ(text("ScoreText"), "Score:15");
    EXPECT_TRUE(a.object("EndPanel")->activeSelf());
    EXPECT_TRUE(a.object("WonTitle")->activeSelf());
    EXPECT_FALSE(a.object("LostTitle")->activeSelf());
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_EQ(a.journal().back().gameId, "60104");
    // The runner vanished: its collider is off and its body hidden, so nothing more counts.
    EXPECT_FALSE(a.object("Runner")->getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(a.object("RunnerBody")->getComponent<engine::Renderer>()->enabled());
    // An obstacle crossing the place of the vanished runner must not add a second result.
    bring(false);
    EXPECT_EQ(a.journal().size(), before + 1);
}

// The cases sit at the limit: 14 points still lose and 15 win. The score is written straight into
// the runner, which saves catching the stars and leaves the obstacle as the one contact.
TEST_F(MagnetRunner, AnObstacleEndsTheGameWonOnlyAtFifteenPoints) {
    struct Case {
        int score;
        bool won;
    };
    for (const Case c : {Case{0, false}, Case{14, false}, Case{15, true}}) {
        SCOPED_TRACE(c.score);
        // A contact ends the game, so each case needs a newly opened one.
        openGame();
        quietTrack();
        runner->score = c.score;
        const size_t before = a.journal().size();
        bring(false);
        EXPECT_TRUE(Class6::destroyhimself::isdestroy);
        ASSERT_EQ(a.journal().size(), before + 1) << "one contact, one result";
        EXPECT_EQ(a.journal().back().won, c.won);
        EXPECT_EQ(a.object("WonTitle")->activeSelf(), c.won);
        EXPECT_EQ(a.object("LostTitle")->activeSelf(), !c.won);
        EXPECT_EQ(runner->score, c.score);
    }
}

TEST_F(MagnetRunner, TheEndPanelsButtonWaitsASecondAndAHalf) {
    openGame();
    quietTrack();
    track->spawnobstaclecontent();
    engine::GameObject& o = *track->allobstacle.back();
    const Vector3 r = a.object("Runner")->transform().position();
    // Nearer than bring puts it, so that the contact falls within the single frame run next and
    // the waiting time can be counted from there.
    o.transform().setPosition(Vector3(r.x - 0.6f, r.y, r.z));
    a.frames(1);
    ASSERT_TRUE(a.object("EndPanel")->activeSelf());
    auto* button = a.object("PlayAgainButton")->getComponent<engine::Button>();
    EXPECT_FALSE(button->interactable());
    // The two waits close in on 1.5 s: the button is still blocked after 1.3 s and usable after
    // 1.6 s.
    a.seconds(1.3f);
    EXPECT_FALSE(button->interactable());
    a.seconds(0.3f);
    EXPECT_TRUE(button->interactable());
    // After the end the objects on the track move on past the end point and stay listed.
    const size_t listed = track->allobstacle.size();
    // While the game runs, an object reaching the end point is destroyed, as the tutorial test
    // shows. After the end it must survive, which also keeps the reference o usable below.
    a.seconds(6.f);
    EXPECT_EQ(track->allobstacle.size(), listed);
    EXPECT_GT(o.transform().position().x, a.object("EndPoint")->transform().position().x);
}

TEST_F(MagnetRunner, TapsTurnTheMagnetAndPullTheRunnerToTheOtherLane) {
    openGame();
    quietTrack();
    // The lanes differ in z, and lane 2 has the greater one; the direction checks further down
    // depend on that.
    const float lane1 = a.object("Lane1")->transform().position().z;
    const float lane2 = a.object("Lane2")->transform().position().z;
    EXPECT_NEAR(magnetYaw(), 0.f, 0.5f);
    tapScreen();
    a.seconds(0.5f);
    EXPECT_NEAR(magnetYaw(), 180.f, 0.5f) << "a turn takes 0.2 s";
    EXPECT_NEAR(runnerZ(), lane2, kLaneTolerance);
    // Back, and mid-turn back again: the new turn starts from where the magnet stands.
    tapScreen();
    // One frame lets the tap take effect before the starting position is read.
    a.frames(1);
    const float z0 = runnerZ();
    // About a quarter of the 0.2 s turn, so the yaw has left 180 but is far from 0. The wide
    // bounds below allow for the frame already run.
    a.seconds(0.05f);
    const float yawMid = magnetYaw();
    EXPECT_GT(yawMid, 5.f);
    EXPECT_LT(yawMid, 175.f);
    EXPECT_LT(runnerZ(), z0) << "heading for lane 1";
    tapScreen();
    a.frames(1);
    const float z1 = runnerZ();
    a.frames(2);
    EXPECT_GT(runnerZ(), z1) << "heading for lane 2 at once";
    // A turn restarted from the 0 degree end would read clearly less than yawMid here.
    EXPECT_GE(magnetYaw(), yawMid - 1.f) << "the new turn leaves from the magnet's angle";
    a.seconds(0.6f);
    EXPECT_NEAR(magnetYaw(), 180.f, 0.5f);
    EXPECT_NEAR(runnerZ(), lane2, kLaneTolerance);
    // The speed: 7 units a second across the lanes.
    tapScreen();
    a.frames(1);
    const float from = runnerZ();
    a.seconds(0.2f);
    // 7 units a second for 0.2 s is 1.4 units. Lane 1 has the smaller z, hence the start minus the
    // present position.
    EXPECT_NEAR(from - runnerZ(), 1.4f, 0.2f);
    a.seconds(0.5f);
    EXPECT_NEAR(runnerZ(), lane1, kLaneTolerance);

    // Taps after the end do nothing.
    bring(false);
    ASSERT_TRUE(Class6::destroyhimself::isdestroy);
    const float yawEnd = magnetYaw();
    tapScreen();
    a.seconds(0.5f);
    EXPECT_NEAR(magnetYaw(), yawEnd, 0.01f);
    EXPECT_NEAR(runnerZ(), lane1, kLaneTolerance);
}

TEST_F(MagnetRunner, TheTutorialShowsFiveSecondsThenTheTrackFills) {
    openGame();
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    // openGame has already run 0.1 s since the switch, so the panel is checked at about 4.9 s and
    // again at about 5.2 s, on both sides of the five seconds.
    a.seconds(4.8f);
    EXPECT_TRUE(a.object("TutorialPanel")->activeSelf());
    a.seconds(0.3f);
    EXPECT_FALSE(a.object("TutorialPanel")->activeSelf());
    EXPECT_TRUE(track->allobstacle.empty());
    a.seconds(1.f);
    int obstacles = 0, stars = 0;
    for (auto& o : track->allobstacle) {
        // compareTag's answer counts as 0 or 1, so the sums give the number of objects with each
        // tag.
        obstacles += o->compareTag("Obstacle");
        stars += o->compareTag("points");
    }
    EXPECT_EQ(obstacles, 1);
    EXPECT_EQ(stars, 1);
    // An object that reaches the end point goes.
    quietTrack();
    // The Ref is taken before the object goes, because it turns false once the object is destroyed
    // and can still be asked then.
    engine::Ref<engine::GameObject> first = track->allobstacle.front();
    // Just short of the end point, so that the track's own movement carries it across.
    first->transform().setPosition(a.object("EndPoint")->transform().position() - Vector3(0.05f, 0.f, 0.f));
    a.frames(2);
    EXPECT_FALSE(first);
}

TEST_F(MagnetRunner, TheArTrackMovesOnlyWhileTheTargetIsTracked) {
    openGame(true);
    EXPECT_FALSE(track->isTracker);
    // Untracked, spawning goes on and the track stands still.
    a.seconds(6.3f);
    ASSERT_EQ(track->allobstacle.size(), 2u);
    quietTrack();
    engine::GameObject& star = *track->allobstacle.back();
    const float x0 = a.object("SpawnPoint1")->transform().position().x;
    // Neither object may have left the spawn point's x, although both have been there for a while
    // without tracking.
    for (auto& o : track->allobstacle) EXPECT_FLOAT_EQ(o->transform().position().x, x0);
    a.findTarget("fun_with_magnets");
    a.seconds(1.f);
    const float x1 = star.transform().position().x;
    EXPECT_NEAR(x1 - x0, 4.f, 0.3f);
    a.loseTarget("fun_with_magnets");
    a.seconds(1.f);
    EXPECT_FLOAT_EQ(star.transform().position().x, x1);
    a.findTarget("fun_with_magnets");
    a.seconds(0.5f);
    // Half a second is about 2 units at the speed measured above. Adding to x1 shows that the star
    // goes on from where it stopped.
    EXPECT_GT(star.transform().position().x, x1 + 1.5f);
}

TEST_F(MagnetRunner, TheDemonstrationTogglesAttractAndRepel) {
    ASSERT_TRUE(a.open("FunWithMagnets"));
    a.frames(2);
    EXPECT_FALSE(a.object("MagnetDemo")->activeSelf());
    auto* demo = a.object("Demonstration")->getComponent<Class6::tut>();
    auto* source = a.object("DemoSpeaker")->getComponent<engine::AudioSource>();
    auto* anim = a.object("MagnetDemo")->getComponent<engine::Animator>();
    ASSERT_NE(demo, nullptr);
    // The caption names what the next press will do, so it is the opposite of the state being
    // shown: "Repel" while the magnets attract.
    struct Step {
        const char* shown;
        const char* caption;
        const char* state;
        bool firstClip;
    };
    // The third step repeats the first, which shows that the button goes back and forth and
    // doesn't stop at the second state.
    for (const Step s : {Step{demo->str1.c_str(), "Repel", "attract", true},
                         Step{demo->str2.c_str(), "Attract", "repel", false},
                         Step{demo->str1.c_str(), "Repel", "attract", true}}) {
        SCOPED_TRACE(s.state);
        a.object("DemoButton")->getComponent<engine::Button>()->press();
        a.frames(2);
        EXPECT_TRUE(a.object("MagnetDemo")->activeSelf());
        EXPECT_EQ(text("DemoText"), s.shown);
        EXPECT_EQ(a.object("DemoButton")->child(0).getComponent<engine::Text>()->text, s.caption);
        EXPECT_EQ(anim->currentStateName(), s.state);
        EXPECT_EQ(source->clip, s.firstClip ? demo->clip1 : demo->clip2);
    }
    // The sounds themselves come from the chapter's bundle: the scripted run hears them.
    ASSERT_NE(demo->clip1, nullptr);
    // With equal clips the check inside the loop would pass in either state.
    EXPECT_NE(demo->clip1, demo->clip2);
}

}  // namespace
