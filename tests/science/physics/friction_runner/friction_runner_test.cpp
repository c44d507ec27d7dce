// The grade 8 friction runner and its learn scene, played from the chapter's scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "science/physics/friction_runner/friction_runner.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::PathMovement;

// Opens the runner scene and keeps its track and slider at hand. Calling open() again starts a
// fresh game and renews both pointers; objects found before that belong to the old scene.
class FrictionRunner : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/friction"));
        a.stubScenes({"MainHomeMenu"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
        // A fatal assertion inside open() returns only from open(), so the wrapper is needed to
        // stop SetUp too.
        ASSERT_NO_FATAL_FAILURE(open());
    }
    void TearDown() override {
        engine::log::removeSink(log);
        // A finished game leaves the time scale at 0, so it is put back to 1 however the test
        // ended.
        a.world().time().timeScale = 1.f;
    }
    void open() {
        const bool opened = a.open("Friction");
        // Prints the whole captured log, whatever the level, since the reason for a failed open
        // may stand in any line.
        if (!opened)
            for (const auto& l : log->lines()) std::cerr << l.text << "\n";
        ASSERT_TRUE(opened);
        track = a.object("Track")->getComponent<PathMovement>();
        slider = a.object("FrictionSlider")->getComponent<engine::Slider>();
        ASSERT_TRUE(track && slider);
    }
    void tapUi(const std::string& name) {
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    // Lists the active children of the container. Inactive ones are skipped, so the size is the
    // number of obstacles in play. The pointers are raw and go stale once an obstacle is
    // destroyed.
    std::vector<engine::GameObject*> obstacles() {
        std::vector<engine::GameObject*> out;
        engine::GameObject* c = a.object("Enemies");
        for (size_t i = 0; i < c->childCount(); ++i)
            if (c->child(i).activeSelf()) out.push_back(&c->child(i));
        return out;
    }
    void clearObstacles() {
        // Stops the timed spawning first; otherwise a new obstacle could come after the clearing
        // and end the game in the middle of a measurement. SpawnEnemy can still be called by hand.
        track->cancelInvoke();
        // obstacles() returns a list of its own, so destroying objects does not disturb the loop.
        for (engine::GameObject* o : obstacles()) a.world().destroy(*o);
        a.frames(1);
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    PathMovement* track = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(FrictionRunner, TheSliderSetsHowFastTheTrackComes) {
    EXPECT_EQ(log->count(engine::LogLevel::Error), 0);
    clearObstacles();
    const float base = track->speed;
    ASSERT_GT(base, 0.f);
    engine::GameObject* strip = a.object("Strip4");
    for (float friction : {0.f, 0.25f, 0.75f, 1.f}) {
        SCOPED_TRACE(friction);
        slider->setValue(friction);
        // Friction scales the base speed down and 1 is added on top. With a base of 8, friction
        // 0.25 gives 8 x 0.75 + 1 = 7, and full friction still leaves a speed of 1.
        const float expected = base * (1.f - friction) + 1.f;
        EXPECT_FLOAT_EQ(track->maxSpeed(), expected);
        // Strips move at that speed (one second, without a loop in between).
        strip->transform().localPosition.x = 0.f;
        a.seconds(1.f);
        // The strip starts from 0 and moves towards negative x, so after one second its position
        // is minus the speed. The tolerance is 2 % plus a small fixed amount.
        EXPECT_NEAR(strip->transform().localPosition.x, -expected, expected * 0.02f + 1e-3f);
    }
}

TEST_F(FrictionRunner, StripsLoopAndObstaclesGoPastTheirEnd) {
    clearObstacles();
    slider->setValue(0.f);
    auto* strip = a.object("Strip1")->getComponent<Class8::StripsMovement>();
    engine::Transform& t = strip->transform();
    const float y = t.localPosition.y, z = t.localPosition.z;
    // Starts just short of the end, close enough for a single frame at zero friction to carry the
    // strip past it.
    t.localPosition.x = strip->endX + 0.05f;
    a.frames(1);
    EXPECT_FLOAT_EQ(t.localPosition.x, strip->startX) << "past endX it jumps back to startX";
    EXPECT_FLOAT_EQ(t.localPosition.y, y);
    EXPECT_FLOAT_EQ(t.localPosition.z, z);
    a.frames(1);
    // The frame after the jump moves the strip on from startX, so it does not stay there.
    EXPECT_LT(t.localPosition.x, strip->startX);
    // An obstacle passing its end goes; the default end is -14.
    track->SpawnEnemy();
    auto made = obstacles();
    ASSERT_EQ(made.size(), 1u);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> o(made[0]);
    auto* mover = o->getComponent<Class8::EnemyMovement>();
    EXPECT_FLOAT_EQ(mover->endXPos, -14.f);
    // Moves the end next to the obstacle's new place. From 20.5 it has half a unit to go: one
    // frame is too short for that, and 0.2 s at full speed is enough.
    mover->endXPos = 20.f;
    o->transform().setPosition(engine::Vector3(20.5f, 0.5f, 3.f));  // beside the runner, not through it
    a.frames(1);
    EXPECT_TRUE(o);
    a.seconds(0.2f);
    EXPECT_FALSE(o);
}

TEST_F(FrictionRunner, ObstaclesComeAtOnceThenAtOnePace) {
    EXPECT_GE(track->enemyPace(), 3.f);
    EXPECT_LE(track->enemyPace(), 4.f);
    ASSERT_EQ(obstacles().size(), 1u) << "the first obstacle comes at the start";
    for (engine::GameObject* o : obstacles()) EXPECT_EQ(o->tag, "enemy");
    slider->setValue(1.f);  // none reaches the runner
    // One obstacle stands there from the start and one more comes after each pace, so three paces
    // make four. The extra 0.1 s keeps the third spawn from falling on the edge.
    a.seconds(track->enemyPace() * 3.f + 0.1f);
    EXPECT_EQ(obstacles().size(), 4u);
}

// Each obstacle reaches the runner's trigger after its gap over the track's speed. The physics step
// sees a moved collider after the frame that moved it and reports the overlap after its own step:
// up to three frames late at the slower speeds.
TEST_F(FrictionRunner, AnObstacleReachesTheRunnerAtDistanceOverSpeed) {
    for (float friction : {0.f, 0.5f, 0.75f}) {
        SCOPED_TRACE(friction);
        // The pass before ended with the game over and time stopped, so each friction needs a new
        // scene.
        ASSERT_NO_FATAL_FAILURE(open());
        clearObstacles();
        slider->setValue(friction);
        track->SpawnEnemy();
        auto made = obstacles();
        ASSERT_EQ(made.size(), 1u);
        engine::GameObject* o = made[0];
        const float half = o->getComponent<engine::BoxCollider>()->size.x / 2.f;
        // Measures from the obstacle's near face to the edge of the trigger, with the runner at x
        // = 0. A box 1 wide at x = 10 has 10 - 0.5 - 0.5 = 9 to go, which takes 3 s at speed 3.
        const float gap = o->transform().position().x - half - 0.5f;  // the runner's trigger is 1 wide
        const float expected = gap / track->maxSpeed();
        const double start = a.world().time().time;
        // Gives up one second after the expected time, so an obstacle that misses the runner fails
        // the test and does not hang it.
        while (!a.object("GameOverPanel")->activeSelf() && a.world().time().time - start < expected + 1.0)
            a.frames(1);
        const double took = a.world().time().time - start;
        EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
        // Three frames of 1/60 s are 0.05 s, the delay allowed for above.
        EXPECT_NEAR(took, expected, 3.0 / 60.0) << "expected " << expected;
        EXPECT_EQ(text("GameOverText"), "Game Over") << "caught, the panel keeps its text";
        EXPECT_EQ(a.world().time().timeScale, 0.f);
        ASSERT_FALSE(a.journal().empty());
        EXPECT_FALSE(a.journal().back().won);
        EXPECT_EQ(a.journal().back().gameId, "80104");
    }
}

TEST_F(FrictionRunner, LastingTheMinuteShowsNiceJobAndTryAgainStartsOver) {
    // Full friction slows the track to 1 unit per second, which keeps the obstacles away for the
    // whole minute.
    slider->setValue(1.f);
    const std::string shown = text("TimerText");
    a.seconds(1.f / 60.f);
    // The clock in the general number form: no fixed decimals.
    const std::string after = text("TimerText");
    EXPECT_NE(after, shown);
    // Compares with the timer field itself, so the check does not depend on how much time one
    // frame takes off.
    EXPECT_EQ(after,
              engine::formatGeneral(a.object("Runner")->getComponent<Class8::ColorChange>()->GameOverTimer));
    a.seconds(58.f);
    EXPECT_FALSE(a.object("GameOverPanel")->activeSelf()) << "at full friction nothing arrives in time";
    // Together the three waits come to a little over 60 seconds, so the end falls within this last
    // one.
    a.seconds(2.f);
    EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
    EXPECT_EQ(text("GameOverText"), "Nice Job");
    EXPECT_EQ(text("TimerText"),
              engine::formatGeneral(a.object("Runner")->getComponent<Class8::ColorChange>()->GameOverTimer));
    EXPECT_EQ(a.world().time().timeScale, 0.f);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted) << "grade 8 sends nothing";
    // Frozen: the track stands still.
    const float x = a.object("Strip2")->transform().position().x;
    a.seconds(1.f);
    EXPECT_EQ(a.object("Strip2")->transform().position().x, x);

    tapUi("TryAgainButton");
    a.frames(2);
    EXPECT_EQ(a.world().time().timeScale, 1.f);
    EXPECT_FALSE(a.object("GameOverPanel")->activeSelf());
    // The new clock has run for a few frames only, so it must still be above 59.
    EXPECT_GT(a.object("Runner")->getComponent<Class8::ColorChange>()->GameOverTimer, 59.f);
}

TEST_F(FrictionRunner, LeavingAFrozenGameLeavesTimeRunning) {
    slider->setValue(0.f);
    a.seconds(15.f);
    ASSERT_EQ(a.world().time().timeScale, 0.f) << "at no friction an obstacle comes within seconds";
    // The button has to respond while game time stands still, and the next scene must not inherit
    // the stopped clock.
    tapUi("SwitchButton");
    a.frames(5);
    EXPECT_EQ(a.activeScene(), "FrictionLearn");
    EXPECT_EQ(a.world().time().timeScale, 1.f);
}

// Runs without the fixture, because that opens the runner scene and looks up a track; this test
// opens the learn scene in a harness of its own.
TEST(FrictionLearnScene, TheSliderSlowsTheModelAndPicksTheText) {
    registerPhysicsActivityComponents(engine::registry());
    kit_test::ActivityHarness a;
    ASSERT_TRUE(a.addChapter("class8/friction"));
    ASSERT_TRUE(a.open("FrictionLearn"));
    auto* learn = a.object("FrictionLearn")->getComponent<Class8::frictionLearn>();
    auto* slider = a.object("FrictionSlider")->getComponent<engine::Slider>();
    auto* info = a.object("LearnText")->getComponent<engine::Text>();
    struct Row {
        float value;
        const char* text;
    };
    // The values stand on both sides of each limit: 0.25 still shows the low text, 0.26 the
    // general one, 0.75 still the general one and 0.76 the high one.
    const Row rows[] = {{0.f, Class8::frictionLearn::kMin},       {0.25f, Class8::frictionLearn::kMin},
                        {0.26f, Class8::frictionLearn::kGeneral}, {0.75f, Class8::frictionLearn::kGeneral},
                        {0.76f, Class8::frictionLearn::kMax},     {1.f, Class8::frictionLearn::kMax}};
    engine::Transform& model = a.object("Turntable")->transform();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        slider->setValue(r.value);
        a.frames(1);
        EXPECT_EQ(info->text, r.text);
        // Per frame, not per second: ten frames turn it ten steps of speed x (1 - value) degrees.
        const float before = model.localRotation.eulerAngles().y;
        a.frames(10);
        float turned = model.localRotation.eulerAngles().y - before;
        // The angle wraps at 360: from 350 to 10 gives -340, which becomes 20. The small negative
        // margin keeps rounding at full friction, where nothing turns, from being read as a whole
        // turn.
        if (turned < -1e-3f) turned += 360.f;
        EXPECT_NEAR(turned, 10.f * learn->speed * (1.f - r.value), 0.05f);
    }
    // The text must hold a real line break and not a backslash followed by an n.
    EXPECT_NE(std::string(Class8::frictionLearn::kMin).find("\n"), std::string::npos);
}

}  // namespace
