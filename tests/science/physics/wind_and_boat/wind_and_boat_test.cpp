/*
 * Runs the wind and boat game, in its print-tracked and plain scenes, together with the menu that
 * leads to them. The tests set the air speed and the pressure slider, let frames or seconds pass,
 * and follow the result through boat speed, boxes reached, time left, stored high score and
 * journal entries. Boat, score and spawner are looked up on each use because tests open several
 * scenes. Air speed is drawn at random by a repeating call, so a test that needs a fixed speed has
 * to cancel that call before setting its own value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/ar/ar_driver.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "science/physics/register_physics.h"
#include "science/physics/wind_and_boat/wind_storm.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class7::BoatMotion;
using Class7::BoxSpwan;
using Class7::ScoreCounter;
using engine::GameObject;
using engine::Vector3;

class WindAndBoat : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/winds_storms_and_cyclones"));
        a.stubScenes({"PhysicsMainMenu"});
        // The scenes are registered here but opened by the tests, since some need the menu, some
        // the tracked game and some the plain one.
        a.world().scenes().setBuildList({"Menu_WindStorm", "Scene1_WindStorm", "Scene1_WindStormwithout"});
        // Preferences outlive a scene, so a best score from an earlier test would otherwise appear
        // where a test expects nothing stored.
        engine::prefs().deleteKey(ScoreCounter::highScoreKey);
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
    }
    void TearDown() override { engine::log::removeSink(log); }

    // Taps the place on screen where the control is drawn instead of calling its handler. The
    // ASSERT returns from this helper alone, not from the test that called it.
    void tapUi(const std::string& name) {
        GameObject* o = a.object(name);
        ASSERT_NE(o, nullptr);
        a.harness().tap(engine::screenRect(*o).center());
        a.frames(2);
    }
    // A tap on the water, where no control is.
    void tapWater() { a.harness().tap(a.screenOf("Water")); }
    // Looked up on every call, so the helpers stay valid after a scene change; a pointer kept by a
    // test does not.
    BoatMotion* boat() { return a.object("Boat")->getComponent<BoatMotion>(); }
    ScoreCounter* score() { return ScoreCounter::instance.get(); }
    BoxSpwan* spawner() { return BoxSpwan::instance.get(); }
    engine::Slider* pressure() { return a.object("PressureSlider")->getComponent<engine::Slider>(); }
    // The boat stands still: no more air-speed draws, a strong wind against a low pressure.
    void becalm() {
        // The repeating draw is cancelled first, or it would later overwrite the 0.8. That counts
        // as strong air, whose speed is 3 x pressure, so a pressure of 0 gives 0. The frame lets
        // the boat work out its speed from the new values.
        boat()->cancelInvoke();
        boat()->speedOfAir = 0.8f;
        pressure()->setValue(0.f);
        a.frames();
        ASSERT_EQ(boat()->_speed, 0.f);
    }
    // The first box moved onto the boat: collected on the next physics step.
    void boxOntoBoat() {
        // front() on an empty list is undefined, so the list is checked before it is used.
        ASSERT_FALSE(spawner()->spawnparticle.empty());
        spawner()->spawnparticle.front()->transform().setPosition(a.object("Boat")->transform().position());
        a.frames(2);
    }
    // Every later box far out of the boat's way.
    void boxesFarAway() {
        // With equal limits the random place can only be (40, 40). This affects boxes placed from
        // now on; the first box already stands and has to be moved by hand.
        spawner()->min_X = spawner()->max_X = 40.f;
        spawner()->min_Z = spawner()->max_Z = 40.f;
    }
    bool shown(const std::string& name) { return a.object(name)->activeInHierarchy(); }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
};

TEST_F(WindAndBoat, TheSpeedFactorFollowsHowThePressureMatchesTheAir) {
    ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
    // Without this the next random draw could replace the air speed a case has just set.
    boat()->cancelInvoke();
    struct Case {
        float air, pressure, before, after;
    };
    // Strong air takes 3 x pressure, light air 3 x (1 - pressure); either exactly in the middle keeps it.
    for (const Case& c :
         {Case{0.8f, 0.75f, 0.f, 2.25f}, Case{0.3f, 0.75f, 0.f, 0.75f}, Case{0.8f, 0.5f, 1.2f, 1.2f},
          Case{0.3f, 0.5f, 1.7f, 1.7f}, Case{0.5f, 0.9f, 0.4f, 0.4f}, Case{1.f, 0.f, 2.f, 0.f}}) {
        SCOPED_TRACE(std::to_string(c.air) + " / " + std::to_string(c.pressure));
        boat()->speedOfAir = c.air;
        // The starting speeds in the middle cases differ from what either formula gives. With air
        // 0.8 and pressure 0.5 the formula would give 1.5, so a result of 1.2 shows that the old
        // speed was kept.
        boat()->_speed = c.before;
        pressure()->setValue(c.pressure);
        a.frames();
        EXPECT_NEAR(boat()->_speed, c.after, 1e-5f);
    }
}

TEST_F(WindAndBoat, TheAirSpeedIsDrawnAfterATenthAndEveryFiveSecondsAndTurnsTheNeedle) {
    ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
    EXPECT_EQ(boat()->speedOfAir, 0.f);
    // Light air until the first draw: the first frame already moves at 3 x (1 - 0.25).
    EXPECT_NEAR(boat()->_speed, 2.25f, 1e-5f);
    // Draws fall at 0.1 s, 5.1 s, 10.1 s and so on. From 0.15 s, another 4.9 s leads to 5.05 s,
    // just before a draw, and 0.1 s more to 5.15 s, just after it. Each pass lasts 5 s, so the
    // margin of 0.05 s stays the same.
    a.seconds(0.15f);
    float last = boat()->speedOfAir;
    EXPECT_GE(last, 0.1f);
    EXPECT_LE(last, 1.f);
    int changes = 0;
    for (int i = 0; i < 4; ++i) {
        a.seconds(4.9f);  // just before the next draw, 0.1 s past each fifth second
        EXPECT_EQ(boat()->speedOfAir, last) << "no draw between two";
        a.seconds(0.1f);
        EXPECT_GE(boat()->speedOfAir, 0.1f);
        EXPECT_LE(boat()->speedOfAir, 1.f);
        // The comparison adds 0 or 1. A random draw may repeat its value, so one change in four
        // draws is enough.
        changes += boat()->speedOfAir != last;
        last = boat()->speedOfAir;
    }
    EXPECT_GE(changes, 1);
    // The needle settles on air speed x -175 degrees about z.
    boat()->cancelInvoke();
    boat()->speedOfAir = 1.f;
    // The needle eases towards its angle, so it gets time to settle. The rotations are compared as
    // quaternions because -175 and 185 degrees are the same position.
    a.seconds(8.f);
    const engine::Quaternion settled = a.object("Knob")->transform().localRotation;
    EXPECT_LT(engine::Quaternion::angle(settled, engine::Quaternion::euler(0, 0, -175.f)), 1.f);
}

TEST_F(WindAndBoat, TheBoatReachesTheBoxAfterDistanceOverStepSteps) {
    ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
    // The first box out of reach while the air speed is drawn.
    boxesFarAway();
    spawner()->spawnparticle.front()->transform().setPosition(Vector3(40.f, 0.f, 40.f));
    a.seconds(0.2f);
    // No box may have been collected during the wait, as the loop below runs until the count
    // leaves 0.
    ASSERT_EQ(score()->boxCount, 0);
    boat()->cancelInvoke();
    boat()->speedOfAir = 0.8f;
    pressure()->setValue(1.f);
    a.frames();
    ASSERT_NEAR(boat()->_speed, 3.f, 1e-5f);
    // The boat facing the box 5 units ahead: its half length and the box's half width close the gap.
    GameObject* b = a.object("Boat");
    b->transform().setPosition(Vector3(-3.f, 0.f, 0.f));
    // Turned towards +x, where the box will stand, so that no steps are lost in turning.
    b->transform().setRotation(engine::Quaternion::lookRotation(Vector3::right()));
    GameObject* box = spawner()->spawnparticle.front().get();
    box->transform().setPosition(Vector3(2.f, 0.f, 0.f));
    // The gap is 5 - 0.7 - 0.5 = 3.8. Each physics step covers _speed1 x _speed, so the quotient
    // is a number of steps, not of seconds.
    const float gap = 5.f - 0.7f - 0.5f;
    const float expected = gap / (boat()->_speed1 * boat()->_speed);
    const double start = a.world().time().fixedTime;
    // The box is destroyed when it is reached, so the raw pointer must not be used after the loop.
    // The Ref tells whether the object is gone, and the name is copied for the log check.
    engine::Ref<GameObject> first(box);
    const std::string boxName = box->name;
    while (score()->boxCount == 0 && a.world().time().fixedTime - start < 5.0) a.frames();
    // Elapsed physics time over the step length gives the steps taken. The tolerance of 1.5 allows
    // for contact falling between whole steps.
    const double steps = (a.world().time().fixedTime - start) / a.world().time().fixedDeltaTime;
    EXPECT_NEAR(steps, expected, 1.5);
    EXPECT_EQ(score()->boxCount, 1);
    // Further frames would reveal a second count from the same contact.
    a.frames(30);
    EXPECT_EQ(score()->boxCount, 1) << "one box, counted once";
    EXPECT_FALSE(first);
    ASSERT_EQ(spawner()->spawnparticle.size(), 1u);
    EXPECT_EQ(boat()->box.get(), spawner()->spawnparticle.front().get()) << "the boat turns to the new box";
    EXPECT_TRUE(log->contains("gameObject " + boxName));
    EXPECT_LT(Vector3::distance(a.object("Splash")->transform().position(), Vector3(2.f, 0.f, 0.f)), 0.5f);
}

TEST_F(WindAndBoat, TheCountdownStartsAtTheFirstTrackedTapAndEndsTheGame) {
    ASSERT_TRUE(a.open("Scene1_WindStorm"));
    // A moving boat could reach a box and gain time, which would spoil the figures below.
    becalm();
    boxesFarAway();
    // Not tracked: a tap arms the countdown but no time passes.
    tapWater();
    EXPECT_TRUE(score()->TimerRunning);
    a.seconds(2.f);
    // The zero here means that the countdown has not begun. It must not be taken for time run out,
    // which also reads 0.
    EXPECT_EQ(score()->timeLeft, 0.f);
    a.findTarget("windstorm");
    a.frames();
    EXPECT_TRUE(score()->TrackerFound);
    EXPECT_EQ(a.object("TimeValue")->getComponent<engine::Text>()->text, "30");
    a.seconds(10.f);
    EXPECT_NEAR(score()->timeLeft, 20.f, 0.05f);
    a.loseTarget("windstorm");
    a.seconds(5.f);
    EXPECT_NEAR(score()->timeLeft, 20.f, 0.05f) << "the time stands while the print is away";
    a.findTarget("windstorm");
    // 20 s were left when the print came back, so 19.8 s leaves about 0.2 s and the panel stays
    // hidden; the next 0.4 s passes the end.
    a.seconds(19.8f);
    EXPECT_FALSE(shown("GameOverPanel"));
    a.seconds(0.4f);
    EXPECT_EQ(score()->timeLeft, 0.f);
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("Controls"));
    EXPECT_FALSE(score()->TimerRunning);
    // The fallback of -1 tells a stored score of 0 from a key that was not written.
    EXPECT_EQ(engine::prefs().getInt(ScoreCounter::highScoreKey, -1), 0) << "nothing was stored before";
    EXPECT_EQ(a.object("CurrentScore")->getComponent<engine::Text>()->text, "Current Score: 0");
    EXPECT_EQ(a.object("HighScore")->getComponent<engine::Text>()->text, "High Score: 0");

    // Over for good: a tap starts nothing, a box reached counts nothing and places none.
    tapWater();
    EXPECT_FALSE(score()->TimerRunning);
    // Counted before the box is moved, so that a replacement placed after the end would show.
    const size_t boxes = spawner()->spawnparticle.size();
    boxOntoBoat();
    EXPECT_EQ(score()->boxCount, 0);
    EXPECT_EQ(spawner()->spawnparticle.size(), boxes);
    EXPECT_EQ(score()->timeLeft, 0.f);
    EXPECT_TRUE(shown("GameOverPanel"));
}

TEST_F(WindAndBoat, ABoxAddsFiveSeconds) {
    ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
    becalm();
    boxesFarAway();
    tapWater();
    while (score()->timeLeft > 3.f) a.frames();
    // The loop stops at the first frame with 3 s or less, so the 5 s bonus brings the time to
    // about 8.
    const float left = score()->timeLeft;
    boxOntoBoat();
    EXPECT_EQ(score()->boxCount, 1);
    // boxOntoBoat itself lets two frames pass, and the tolerance of 0.1 s leaves room for them.
    EXPECT_NEAR(score()->timeLeft, left + 5.f, 0.1f);
    EXPECT_NEAR(score()->timeLeft, 8.f, 0.1f);
    // The whole allowance grows along with the time left, from 30 to 35.
    EXPECT_EQ(score()->timeInterval, 35.f);
    EXPECT_EQ(a.object("BoxesValue")->getComponent<engine::Text>()->text, "1");
}

TEST_F(WindAndBoat, TheHighScoreKeepsTheBest) {
    // An empty optional stands for a key that does not exist, a case different from a stored 0.
    struct Case {
        std::optional<int> stored;
        int boxes, kept;
    };
    for (const Case& c : {Case{10, 12, 12}, Case{15, 12, 15}, Case{std::nullopt, 3, 3}}) {
        SCOPED_TRACE(c.boxes);
        if (c.stored)
            engine::prefs().setInt(ScoreCounter::highScoreKey, *c.stored);
        else
            engine::prefs().deleteKey(ScoreCounter::highScoreKey);
        ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
        becalm();
        boxesFarAway();
        tapWater();
        // The count is set directly, in place of reaching the boxes. It has to be set before the
        // time runs out, when the best score is decided: 12 replaces a stored 10 but leaves a 15
        // alone.
        score()->boxCount = c.boxes;
        a.seconds(30.5f);
        ASSERT_TRUE(score()->gameOver());
        EXPECT_EQ(engine::prefs().getInt(ScoreCounter::highScoreKey), c.kept);
        EXPECT_EQ(a.object("HighScore")->getComponent<engine::Text>()->text,
                  "High Score: " + std::to_string(c.kept));
    }
}

TEST_F(WindAndBoat, LeavingPostsWonFromTenBoxes) {
    struct Case {
        int boxes;
        bool started, complete, won;
    };
    // Ten boxes win and nine do not. A game left without being started is still recorded, as not
    // won, while the completion flag wins even with no boxes.
    for (const Case& c : {Case{10, true, false, true}, Case{9, true, false, false},
                          Case{0, false, false, false}, Case{0, true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.boxes) + (c.started ? " started" : " not started"));
        // The journal keeps growing from case to case, so each one compares with its size at the
        // start.
        const size_t before = a.journal().size();
        ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
        becalm();
        if (c.started) tapWater();
        a.frames();
        score()->boxCount = c.boxes;
        a.object("BoatResult")->getComponent<Class7::windstormanalytics>()->haveGameCmplt = c.complete;
        EXPECT_EQ(a.journal().size(), before) << "nothing is posted before leaving";
        tapUi("MenuButton");
        a.frames(3);
        EXPECT_EQ(a.activeScene(), "Menu_WindStorm");
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_EQ(a.journal().back().won, c.won);
        EXPECT_TRUE(a.journal().back().posted);
        EXPECT_EQ(a.journal().back().gameId, "70104");
    }
    // Try again after the time is up: the game just played posts once, and a fresh game opens.
    const size_t before = a.journal().size();
    ASSERT_TRUE(a.open("Scene1_WindStormwithout"));
    becalm();
    tapWater();
    a.seconds(30.5f);
    ASSERT_TRUE(shown("GameOverPanel"));
    tapUi("PlayAgainButton");
    a.frames(3);
    ASSERT_EQ(a.journal().size(), before + 1);
    EXPECT_FALSE(a.journal().back().won);
    EXPECT_EQ(a.activeScene(), "Scene1_WindStormwithout");
    EXPECT_FALSE(shown("GameOverPanel"));
    // A fresh game also has no time left, so timeLeft alone does not tell whether the game is
    // over; gameOver() does.
    EXPECT_EQ(score()->timeLeft, 0.f);
    EXPECT_FALSE(score()->gameOver());
}

TEST_F(WindAndBoat, TheWindSliderSetsTheZoneAndThePressureLabel) {
    ASSERT_TRUE(a.open("Menu_WindStorm"));
    a.frames();
    auto* zone = a.object("WindZone")->getComponent<engine::WindZone>();
    auto* demo = a.object("WindDemo")->getComponent<Class7::WindController>();
    EXPECT_EQ(demo->sliderMidPoint, 5.f);
    EXPECT_EQ(zone->windMain, 5.f);
    EXPECT_FALSE(shown("LowPressureText")) << "the middle shows neither label";
    EXPECT_FALSE(shown("HighPressureText"));
    struct Case {
        float x;
        bool low, high;
    };
    // The track runs from x = -3 (0) to x = 3 (10).
    for (const Case& c : {Case{-2.4f, true, false}, Case{2.4f, false, true}, Case{0.f, false, false}}) {
        SCOPED_TRACE(c.x);
        a.dragObjectTo("WindHandle", Vector3(c.x, -2.6f, 0.f));
        a.frames();
        // The handle's x maps linearly onto the wind: -2.4 gives 0.6 / 6 x 10 = 1, 0 gives 5 and
        // 2.4 gives 9. The tolerance of 0.2 allows for the drag going through screen positions.
        EXPECT_NEAR(zone->windMain, (c.x + 3.f) / 6.f * 10.f, 0.2f);
        EXPECT_EQ(shown("LowPressureText"), c.low);
        EXPECT_EQ(shown("HighPressureText"), c.high);
    }
    // The air leaving the vent drifts further right in a stronger wind.
    auto drift = [&](float wind) {
        demo->WindZoneController(wind);
        auto* air = a.object("Air")->getComponent<engine::ParticleSystem>();
        // Particles emitted under the previous wind are removed, so the mean x describes the new
        // wind alone. With no particles the result is -100, which avoids a division by zero.
        air->clear();
        a.seconds(2.f);
        float sum = 0.f;
        for (const auto& p : air->particles()) sum += p.position.x;
        return air->particleCount() > 0 ? sum / static_cast<float>(air->particleCount()) : -100.f;
    };
    const float gentle = drift(1.f);
    const float strong = drift(9.f);
    EXPECT_GT(strong, gentle + 1.f);
}

TEST_F(WindAndBoat, TheMenuKeepsTheModeAndOpensTheGameInIt) {
    for (bool ar : {false, true}) {
        SCOPED_TRACE(ar);
        ASSERT_TRUE(a.open("Menu_WindStorm"));
        auto* toggle = a.object("ARToggle")->getComponent<engine::Toggle>();
        // isAR is static and outlives the menu scene, so the toggle must open showing the last
        // choice. It is tapped only when that differs from the wanted mode, since a tap flips it.
        EXPECT_EQ(toggle->isOn(), Class7::UI_windStorm::isAR);
        if (toggle->isOn() != ar) tapUi("ARToggle");
        tapUi("PlayButton");
        a.frames(3);
        EXPECT_EQ(a.activeScene(), ar ? "Scene1_WindStorm" : "Scene1_WindStormwithout");
        EXPECT_EQ(score()->TrackerFound, !ar) << "the plain game needs no print";
    }
    // A print already in view when the game opens counts as found.
    ASSERT_TRUE(a.harness().loadScene("Scene1_WindStorm"));
    // A precondition: with no target in view, the checks below would say nothing about a print
    // found before the game opened.
    ASSERT_GT(engine::ArDriver::found(engine::ArDriver::kAll), 0);
    a.seconds(0.5f);
    EXPECT_TRUE(score()->TrackerFound);
    EXPECT_TRUE(spawner()->spawnparticle.front()->getComponent<engine::Collider>()->enabled())
        << "the first box takes the boat once the print is found";
}

}  // namespace
