/*
 * Plays the apple throwing game, where a force has to match work divided by distance, and steps
 * through its learning slides. A throw follows a fixed order: wait until the fire button comes on,
 * raise a slider value, which sets the launch velocity at once, then press fire. The checks follow
 * the apple, the score, the runner, the rain cloud and the result panel, mostly by simulated time.
 * Apples are destroyed at the end of their flight and each opening of the game replaces its
 * objects, so tests look both up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "science/physics/register_physics.h"
#include "science/physics/work_energy_apples/work_energy_apples.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class9::MotionManager;

class WorkEnergy : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/work_and_energy"));
        // Gives the gravity test another scene to open, so that the game scene closes.
        a.stubScenes({"Elsewhere"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }

    // The reference belongs to the scene just opened and goes stale at the next openGame(). EXPECT
    // is used because an ASSERT needs a function that returns void.
    MotionManager& openGame() {
        EXPECT_TRUE(a.open("WorkAndEnergy"));
        MotionManager* m = a.object("MotionManager")->getComponent<MotionManager>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    bool fireReady(MotionManager& m) { return m.fireButton->interactable(); }
    // Frames until the runner stands at its mark with the fire button on (at most `limit` seconds).
    void untilReady(MotionManager& m, float limit = 4.f) {
        // The limit is turned into frames of 1/60 s, so 4 s is 240 frames. The loop stops early as
        // soon as the button can be pressed.
        for (int f = 0; f < static_cast<int>(limit * 60.f) && !fireReady(m); ++f) a.frames();
        ASSERT_TRUE(fireReady(m)) << "the fire button never came on";
    }
    // Work is force times distance, and it is drawn as a whole multiple of the mark's distance, so
    // the integer division is exact: 24 / 8 = 3.
    int rightForce(MotionManager& m) { return m.work / m.distanceList[m.randomDistance]; }
    // A slider value whose force, after rounding, is `force`.
    static float sliderFor(int force) { return static_cast<float>(force) / 10.f + 0.05f; }
    // Raises the slider's event directly, so its listeners run without a handle being dragged.
    void slide(MotionManager& m, float v) { m.slider->eventSliderValue.raise(v); }
    std::string text3d(const std::string& name) {
        return a.object(name)->getComponent<engine::TextMesh>()->text;
    }
    std::string uiText(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    engine::Vector3 pos(const std::string& name) { return a.object(name)->transform().position(); }
    // Waits for the next turn and throws its apple with the right force or a wrong one.
    void throwWith(MotionManager& m, bool right) {
        // A fatal failure in a helper ends that helper alone. This macro passes it on, so no throw
        // is made with the button off.
        ASSERT_NO_FATAL_FAILURE(untilReady(m));
        const int k = rightForce(m);
        // sliderFor aims at the middle of a step: force 3 gives 0.35, well away from the edges at
        // 0.3 and 0.4, where float error could tip the result. The wrong force is the next one,
        // with 9 wrapping round to 1, so it differs from k and stays within 1..9.
        slide(m, sliderFor(right ? k : k % 9 + 1));
        a.object("FireButton")->getComponent<engine::Button>()->press();
        a.frames();
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_F(WorkEnergy, TheMarksAreLabelledWithMultiplesOfTheStepFromTwice) {
    MotionManager& m = openGame();
    // The scene's own draw: every label is (i + 2) x d for one d in 2..15.
    const int d = std::stoi(text3d("Distance0")) / 2;
    // The first label is 2 x d, so halving it gives d back: a label of 14 means d = 7 and marks of
    // 14, 21, 28, 35, 42 and 49.
    EXPECT_GE(d, 2);
    EXPECT_LE(d, 15);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text3d("Distance" + std::to_string(i)), std::to_string((i + 2) * d)) << i;
        EXPECT_EQ(m.distanceList[i], (i + 2) * d);
    }
    // The work is a whole multiple (1..9) of the runner's mark.
    const int k = m.work / m.distanceList[m.randomDistance];
    EXPECT_EQ(m.work % m.distanceList[m.randomDistance], 0);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 9);
    m.GetDistance(3);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(text3d("Distance" + std::to_string(i)));
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "9", "12", "15"}));
    // A second call replaces the distances instead of adding six more to the list.
    EXPECT_EQ(m.distanceList.size(), 6u);
    EXPECT_EQ(uiText("ScoreText"), "Score : 0");
}

TEST_F(WorkEnergy, TheForceIsTheSliderRoundedHalfToEvenTimesTen) {
    MotionManager& m = openGame();
    ASSERT_NO_FATAL_FAILURE(untilReady(m));
    // Work 24 at a mark of distance 8: the right force is 3.
    m.distanceList[m.randomDistance] = 8;
    m.work = 24;
    engine::GameObject& apple = *a.object("Apple0");
    // The velocity a right answer should give, worked out before any slider change from the
    // waiting apple to the basket.
    const engine::Vector3 toTarget = m.GetVelocity(apple.transform(), a.object("Target")->transform(), 60.f);
    // The value is rounded to two decimals, then multiplied by ten and cut to a whole number.
    // 0.345 is a tie and goes to the even 0.34, so the force is 3 and the spring 0.34 long. 0.39
    // still gives 3. 0.004 becomes 0, yet the spring keeps a least length of 0.1.
    struct Case {
        float v;
        const char* force;
        bool aimed;
        float springZ;
    };
    const Case cases[] = {
        {0.29f, "Force=2", false, 0.29f}, {0.30f, "Force=3", true, 0.30f},  {0.345f, "Force=3", true, 0.34f},
        {0.39f, "Force=3", true, 0.39f},  {0.004f, "Force=0", false, 0.1f}, {0.4f, "Force=4", false, 0.4f},
    };
    for (const Case& c : cases) {
        // The aim is settled when the slider changes, before any press: the right force aims at
        // the basket, another at a mark.
        slide(m, c.v);
        EXPECT_EQ(text3d("ForceText"), c.force) << c.v;
        EXPECT_NEAR(a.object("Spring")->transform().localScale.z, c.springZ, 1e-6f) << c.v;
        if (c.aimed) {
            EXPECT_LT(engine::Vector3::distance(m.currentVelocity, toTarget), 1e-4f) << c.v;
        } else {
            // At one of the marks, which lie nearer than the basket.
            bool atMark = false;
            for (int i = 0; i < 6; ++i) {
                const auto v =
                    m.GetVelocity(apple.transform(), a.object("Mark" + std::to_string(i))->transform(), 60.f);
                // Matching one of the six marks is enough; the test does not prescribe which.
                atMark = atMark || engine::Vector3::distance(v, m.currentVelocity) < 1e-4f;
            }
            EXPECT_TRUE(atMark) << c.v;
        }
    }
}

// Follows the apple each frame until it is gone; the closest it came to `point`, carrying its last
// seen flight on (no drag, gravity 10) past where it was destroyed.
float closestApproach(kit_test::ActivityHarness& a, const std::string& apple, const engine::Vector3& point) {
    // Starts at infinity so that the first distance measured replaces it.
    float best = std::numeric_limits<float>::infinity();
    engine::Vector3 last;
    engine::Vector3 lastVelocity;
    for (int f = 0; f < 600; ++f) {
        // Looked up by name in every frame, because the apple can be destroyed in between and a
        // kept pointer would then dangle.
        engine::GameObject* o = a.world().find(apple);
        if (!o) break;
        last = o->transform().position();
        lastVelocity = o->getComponent<engine::Rigidbody>()->velocity();
        best = std::min(best, engine::Vector3::distance(last, point));
        a.frames();
    }
    // Frames are too coarse for a tolerance of 0.05: at a speed of 6 the apple covers 0.1 in one.
    // The flight is therefore continued in steps of a millisecond for 0.3 s, and the 5 is half the
    // gravity of 10.
    for (float t = 0.f; t < 0.3f; t += 0.001f) {
        const engine::Vector3 p = last + lastVelocity * t + engine::Vector3(0.f, -5.f * t * t, 0.f);
        best = std::min(best, engine::Vector3::distance(p, point));
    }
    return best;
}

TEST_F(WorkEnergy, TheRightForceLandsTheAppleInTheBasketBelowOrLevelWithTheLaunch) {
    const engine::Vector3 places[] = {
        {7.8f, 1.4f, 0.f},  // the scene's basket, below the launch point
        {4.f, 2.4f, 0.f},   // level with it
        {2.f, 0.8f, 0.f},   // nearer and lower
    };
    for (const engine::Vector3& at : places) {
        MotionManager& m = openGame();
        EXPECT_EQ(engine::Physics::of(a.world()).gravity(), engine::Vector3(0.f, -10.f, 0.f));
        // The basket has to be moved before the throw, because the launch velocity is worked out
        // from its position when the slider changes.
        a.object("Target")->transform().setPosition(at);
        ASSERT_NO_FATAL_FAILURE(throwWith(m, true));
        EXPECT_LT(closestApproach(a, "Apple0", at), 0.05f) << at.x << ", " << at.y;
        EXPECT_EQ(m.count, 1) << at.x;
        EXPECT_EQ(uiText("ScoreText"), "Score: 1");
    }
}

TEST_F(WorkEnergy, AWrongForceOrNoSliderChangeEndsOnTheGroundWithoutAPoint) {
    {
        MotionManager& m = openGame();
        ASSERT_NO_FATAL_FAILURE(throwWith(m, false));
        a.seconds(3.5f);
        EXPECT_EQ(a.world().find("Apple0"), nullptr) << "blasted on the ground";
        EXPECT_EQ(m.count, 0);
        // The starting text has a space before the colon and the text written after a hit has
        // none, so this also shows that the score was not rewritten.
        EXPECT_EQ(uiText("ScoreText"), "Score : 0");
    }
    {
        // Fired before any slider change: the apple drops onto the tower.
        MotionManager& m = openGame();
        ASSERT_NO_FATAL_FAILURE(untilReady(m));
        const engine::Vector3 launch = pos("ApplePosition");
        a.object("FireButton")->getComponent<engine::Button>()->press();
        a.frames(10);
        ASSERT_NE(a.world().find("Apple0"), nullptr);
        // With no slider change there is no horizontal speed: x stays at the launch point while y
        // falls.
        EXPECT_NEAR(pos("Apple0").x, launch.x, 1e-3f);
        EXPECT_LT(pos("Apple0").y, launch.y);
        a.seconds(1.f);
        EXPECT_EQ(a.world().find("Apple0"), nullptr);
        EXPECT_EQ(m.count, 0);
    }
}

TEST_F(WorkEnergy, ATurnRunsFireThenTwoSecondsThenARunOfOneSecondThenTheNextStand) {
    MotionManager& m = openGame();
    auto* runner = a.object("RunnerBody")->getComponent<engine::Animator>();
    auto* fire = a.object("FireButton")->getComponent<engine::Button>();
    EXPECT_FALSE(fire->interactable());
    EXPECT_EQ(runner->currentStateName(), "Run");
    // The opening run takes one second, so the button is still off at 0.9 s and on at 1.1 s.
    a.seconds(0.9f);
    EXPECT_FALSE(fire->interactable());
    a.seconds(0.2f);
    EXPECT_TRUE(fire->interactable());
    EXPECT_EQ(runner->currentStateName(), "Idle");
    EXPECT_EQ(pos("Runner"), pos("Mark" + std::to_string(m.randomDistance)));

    const int k = rightForce(m);
    slide(m, sliderFor(k));
    const engine::Vector3 aimed = m.currentVelocity;
    fire->press();
    // A press while the turn runs does nothing.
    fire->press();
    a.frames();
    // Two presses count as one throw; otherwise the index would be 2.
    EXPECT_EQ(m.currentIndex, 1);
    EXPECT_TRUE(log->contains("Current Index : 1"));
    EXPECT_FALSE(fire->interactable());
    // Measured from the press, the runner still stands at 1.9 s, runs at 2.1 s and is ready again
    // at 3.1 s, after two seconds of waiting and one of running.
    a.seconds(1.9f);
    EXPECT_EQ(runner->currentStateName(), "Idle");
    a.seconds(0.2f);
    EXPECT_EQ(runner->currentStateName(), "Run");
    EXPECT_FALSE(fire->interactable());
    a.seconds(1.f);
    EXPECT_TRUE(fire->interactable());
    EXPECT_EQ(pos("Runner"), pos("Mark" + std::to_string(m.randomDistance)));
    // The next apple came to the launch point; with no slider change it flies as the last one did.
    EXPECT_LT(engine::Vector3::distance(pos("Apple1"), pos("ApplePosition")), 0.01f);
    EXPECT_EQ(m.currentVelocity, aimed);
    fire->press();
    a.frames();
    EXPECT_NEAR(a.object("Apple1")->getComponent<engine::Rigidbody>()->velocity().x, aimed.x, 1e-4f);
}

TEST_F(WorkEnergy, NineThrowsEndThreeSecondsLaterWonAboveFiveHits) {
    // Both sides of the limit: six hits win, five do not.
    for (int hits : {6, 5}) {
        MotionManager& m = openGame();
        // The rain cloud kept clear of the throws.
        m.cloudLerpPosition1.y = 100.f;
        // The first `hits` throws are right and the rest wrong. Each call waits for its own turn,
        // so the nine cannot overlap.
        for (int i = 0; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(throwWith(m, i < hits));
        a.seconds(2.8f);
        EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
        a.seconds(0.3f);
        ASSERT_TRUE(a.object("ResultPanel")->activeSelf());
        const std::string verdict = hits > 5 ? "You Won !!!" : "You Lost !!!";
        EXPECT_EQ(uiText("ResultText"), verdict + "\nScore: " + std::to_string(hits));
        EXPECT_EQ(m.count, hits);
        // The fire button stays off; a tenth press does nothing.
        m.FireApple();
        EXPECT_EQ(m.currentIndex, 9);
        // Play again reloads the game.
        a.object("PlayAgainButton")->getComponent<engine::Button>()->press();
        a.frames(3);
        EXPECT_FALSE(a.object("ResultPanel")->activeSelf());
        // Fetched again, because m belongs to the game that was just replaced.
        EXPECT_EQ(a.object("MotionManager")->getComponent<MotionManager>()->currentIndex, 0);
    }
}

TEST_F(WorkEnergy, TheCloudRainsOverTheRunnerThenDriftsAwayAndComesBackAgain) {
    MotionManager& m = openGame();
    auto* cloudBox = a.object("CloudBody")->getComponent<engine::BoxCollider>();
    const engine::Vector3 rest = pos("Cloud");
    // Advances frame by frame until the condition holds and returns the seconds passed. On running
    // out it returns about the limit without failing, so callers check the condition again where
    // it matters.
    auto secondsUntil = [&](auto done, float limit) {
        float t = 0.f;
        while (!done() && t < limit) {
            a.frames();
            t += 1.f / 60.f;
        }
        return t;
    };
    for (int cycle = 0; cycle < 2; ++cycle) {
        const float dry = secondsUntil([&] { return a.object("Rain")->activeSelf(); }, 16.f);
        ASSERT_TRUE(a.object("Rain")->activeSelf()) << cycle;
        EXPECT_FALSE(cloudBox->enabled());
        // The dry spell is measured in the first cycle alone. In the second, the count starts
        // after the waits that end the first, so its length would not be the full spell.
        if (cycle == 0) {
            EXPECT_GE(dry, 4.9f);
            EXPECT_LE(dry, 14.1f);
        }
        const float wait = secondsUntil([&] { return cloudBox->enabled(); }, 5.f);
        EXPECT_GE(wait, 1.9f);
        EXPECT_LE(wait, 4.1f);
        // Read at the moment the cloud's collider comes on, as the cloud heads for where the
        // runner stands then and the runner may move on later. About a second later it should hang
        // 2 units to the left.
        const float runnerX = pos("Runner").x;
        a.seconds(1.1f);
        EXPECT_NEAR(pos("Cloud").x, runnerX - 2.f, 1e-3f);
        EXPECT_NEAR(pos("Cloud").y, m.cloudLerpPosition1.y, 1e-3f);
        secondsUntil([&] { return !cloudBox->enabled(); }, 9.f);
        ASSERT_FALSE(cloudBox->enabled());
        a.seconds(3.1f);
        // Compared exactly: the cloud must end on its resting place, or an error could build up
        // from cycle to cycle.
        EXPECT_EQ(pos("Cloud"), rest);
        secondsUntil([&] { return !a.object("Rain")->activeSelf(); }, 1.5f);
        EXPECT_FALSE(a.object("Rain")->activeSelf());
    }
}

TEST_F(WorkEnergy, AnAppleThroughTheCloudBlastsWithoutAPoint) {
    MotionManager& m = openGame();
    ASSERT_NO_FATAL_FAILURE(untilReady(m));
    // The raining cloud on the apple's way up.
    m.cloud->transform().setPosition(pos("ApplePosition") + engine::Vector3(1.f, 1.5f, 0.f));
    // The collider is off until the cloud goes to rain, so it is switched on by hand; otherwise
    // the apple would pass through.
    a.object("CloudBody")->getComponent<engine::BoxCollider>()->setEnabled(true);
    auto blasts = [&] {
        int n = 0;
        for (auto* ps : a.world().findObjectsOfType<engine::ParticleSystem>())
            if (ps->gameObject().name == "AppleBlast(Clone)") ++n;
        return n;
    };
    // Counted before the throw, so that the check is for exactly one blast more, whatever the
    // scene already holds.
    const int before = blasts();
    // The right force is used on purpose: this throw would score, so the missing point is due to
    // the cloud and not to the aim.
    slide(m, sliderFor(rightForce(m)));
    a.object("FireButton")->getComponent<engine::Button>()->press();
    a.seconds(0.5f);
    EXPECT_EQ(a.world().find("Apple0"), nullptr);
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(blasts(), before + 1);
}

TEST_F(WorkEnergy, TheSceneKeepsGravityTenAndPutsTheOldOneBackWhenItCloses) {
    // A value other than the game's own 10, so that putting it back can be told from leaving the
    // game's gravity in place.
    engine::Physics::of(a.world()).setGravity(engine::Vector3(0.f, -9.81f, 0.f));
    openGame();
    EXPECT_EQ(engine::Physics::of(a.world()).gravity(), engine::Vector3(0.f, -10.f, 0.f));
    ASSERT_TRUE(a.open("Elsewhere"));
    EXPECT_EQ(engine::Physics::of(a.world()).gravity(), engine::Vector3(0.f, -9.81f, 0.f));
}

TEST_F(WorkEnergy, TheLearnSlidesStepBackAndForthWithinTheirEnds) {
    ASSERT_TRUE(a.open("WorkAndEnergyLearn"));
    a.frames();
    auto* learn = a.object("WorkEnergyLearn")->getComponent<Class9::WorkEnergyLearn>();
    ASSERT_EQ(learn->learn.size(), 4u);
    auto shown = [&] { return uiText("SlideHeader"); };
    auto visible = [&](const char* name) { return a.object(name)->activeSelf(); };
    EXPECT_EQ(shown(), "Work");
    EXPECT_FALSE(visible("BackButton"));
    EXPECT_TRUE(visible("NextButton"));
    EXPECT_EQ(a.object("SlideImage")->getComponent<engine::Image>()->sprite.path, "media/work_push.png");
    // One slide is open and three follow, so five steps would run past the end. The index has to
    // stop at 3, the last of four, and a single step back then shows the third slide.
    for (int i = 0; i < 5; ++i) learn->Next();
    a.frames();
    EXPECT_EQ(shown(), "Finding the force");
    EXPECT_EQ(learn->i, 3);
    EXPECT_TRUE(visible("BackButton"));
    EXPECT_FALSE(visible("NextButton"));
    learn->Back();
    a.frames();
    EXPECT_EQ(shown(), "Energy");
    EXPECT_TRUE(visible("NextButton"));
}

}  // namespace
