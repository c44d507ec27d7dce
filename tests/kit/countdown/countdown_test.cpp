/*
 * Exercises kit::Countdown through a small activity that ticks it from the engine's frame time and
 * records when its expiry callback runs. The fixture builds that activity and, on request, a text
 * object whose contents the tests read back, so timing, gating and display are judged from outside
 * while the harness steps frames. The event that drives the gate lives at namespace level and
 * outlasts a test, so the fixture empties it afterwards. The precision test needs no world and
 * ticks a bare countdown by hand.
 */
#include "kit/countdown/countdown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/math/format.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"

using engine::LogLevel;

namespace {

engine::Event<bool> found;

// A timed activity: its countdown ticks with the scaled frame time.
struct TimedActivity : engine::Behaviour {
    kit::Countdown countdown;
    kit::TrackingGate gate;
    int expiries = 0;
    double expiredAt = -1.0;
    void awake() override {
        countdown.onExpired = [this] {
            ++expiries;
            expiredAt = engine::time().time;
        };
    }
    void update() override { countdown.tick(engine::time().deltaTime()); }
};

class CountdownTest : public ::testing::Test {
  protected:
    // Runs before the harness member is destroyed, so the event lets go of its handlers while the
    // activity's gate still exists.
    void TearDown() override { found.clear(); }
    TimedActivity& make(bool withText = true) {
        auto& o = h.world().createObject("Timer");
        auto* a = o.addComponent<TimedActivity>();
        if (withText) {
            auto& label = h.world().createObject("TimeText", true);
            label.addComponent<engine::Text>();
            a->countdown.label = label;
        }
        return *a;
    }
    // Finds the label by name and dereferences it unchecked, so it works only after a make() with
    // text.
    std::string shown() { return h.find("TimeText")->getComponent<engine::Text>()->text; }
    engine::testing::Harness h;
};

TEST_F(CountdownTest, ItsLengthDoesNotDependOnTheFrameRate) {
    // All three frame times divide 3 s evenly (180, 21 and 10 frames), so float rounding decides
    // whether expiry lands on that frame or the next; the bounds below accept both.
    for (float frame : {1.f / 60.f, 1.f / 7.f, 0.3f}) {
        SCOPED_TRACE(frame);
        engine::testing::Harness local;
        local.frameTime = frame;
        auto& a = *local.world().createObject("Timer").addComponent<TimedActivity>();
        local.step();
        const double begin = engine::time().time;
        ASSERT_TRUE(a.countdown.start(3.0));
        // Two seconds beyond the end, so a single expiry also shows that later ticks do not fire
        // it again.
        local.advance(5.f);
        EXPECT_EQ(a.expiries, 1);
        // Ends on the first frame at or past 3 s: within one frame of it, never early.
        EXPECT_GE(a.expiredAt - begin, 3.0 - 1e-4);
        EXPECT_LT(a.expiredAt - begin, 3.0 + frame + 1e-4);
        EXPECT_EQ(a.countdown.remaining(), 0.0);
    }
}

TEST_F(CountdownTest, WritesThePrefixAndTheTimeInEachForm) {
    struct Case {
        kit::CountdownDisplay display;
        int decimals;
        double start;
        const char* text;
    };
    // 4.125 is exact in binary, so the two-decimal case is a true tie: 4.13 is expected, where
    // rounding half to even would give 4.12.
    const Case cases[] = {
        {kit::CountdownDisplay::MinutesSeconds, 0, 360.0, "Time Left: 06:00"},
        {kit::CountdownDisplay::Truncated, 0, 59.5, "Time Left: 59"},
        {kit::CountdownDisplay::Nearest, 0, 59.5, "Time Left: 60"},
        {kit::CountdownDisplay::Fixed, 2, 4.125, "Time Left: 4.13"},
    };
    TimedActivity& a = make();
    a.countdown.prefix = "Time Left: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        a.countdown.display = c.display;
        a.countdown.decimals = c.decimals;
        // No frame runs between start and the check, so start itself has to write the label.
        ASSERT_TRUE(a.countdown.start(c.start));
        EXPECT_EQ(shown(), c.text);
    }
    // 3D text too.
    auto& mesh = h.world().createObject("Mesh");
    mesh.addComponent<engine::TextMesh>();
    a.countdown.label = mesh;
    a.countdown.display = kit::CountdownDisplay::Truncated;
    ASSERT_TRUE(a.countdown.start(12.0));
    EXPECT_EQ(mesh.getComponent<engine::TextMesh>()->text, "Time Left: 12");
}

TEST_F(CountdownTest, CountsOnlyWhileRunningAndWhileTheGateHolds) {
    TimedActivity& a = make();
    a.gate.attach(found, false, false, true);
    a.countdown.gate = &a.gate;
    a.countdown.display = kit::CountdownDisplay::Truncated;
    h.step();
    ASSERT_TRUE(a.countdown.start(10.0));
    h.advance(2.f);
    EXPECT_EQ(a.countdown.remaining(), 10.0);  // the target is not in view
    found.raise(true);
    h.advance(2.f);
    // The gate was open for 2 s, so 10 - 2 = 8; the first 2 s did not count.
    EXPECT_NEAR(a.countdown.remaining(), 8.0, 0.05);
    a.countdown.stop();
    h.advance(3.f);
    EXPECT_NEAR(a.countdown.remaining(), 8.0, 0.05);
    a.countdown.resume();
    // Game time: a time scale of 0 holds it.
    h.world().time().timeScale = 0.f;
    h.advance(3.f);
    EXPECT_NEAR(a.countdown.remaining(), 8.0, 0.05);
    h.world().time().timeScale = 1.f;
    // 9 s against the 8 s left runs past the end, and the label must stop at 0 instead of going
    // negative.
    h.advance(9.f);
    EXPECT_EQ(a.expiries, 1);
    EXPECT_EQ(shown(), "0");
    a.countdown.resume();  // an expired countdown stays ended
    h.advance(1.f);
    EXPECT_EQ(a.expiries, 1);
}

// A clock that an activity kept in a float reads the same, frame for frame.
TEST(CountdownPrecision, SinglePrecisionFollowsAFloatClockExactly) {
    kit::Countdown single;
    single.singlePrecision = true;
    single.display = kit::CountdownDisplay::Fixed;
    single.decimals = 1;
    single.warnsWithoutLabel = false;
    ASSERT_TRUE(single.start(60.0));
    // The reference subtracts the same dt in float. Equality is exact, so the countdown must round
    // to float on every tick; a double total would drift away. 500 frames take about 8.3 s of the
    // 60, so the end is never reached.
    float clock = 60.f;
    const float dt = 1.f / 60.f;
    for (int i = 0; i < 500; ++i) {
        single.tick(dt);
        clock -= dt;
        ASSERT_EQ(single.remaining(), static_cast<double>(clock)) << "frame " << i;
        ASSERT_EQ(single.text(), engine::formatFixed(clock, 1)) << "frame " << i;
    }
}

TEST_F(CountdownTest, BadDurationsDoNotStartAndAMissingTextWarnsOnce) {
    TimedActivity& a = make();
    // The log is cleared on each pass, so every bad value has to report exactly one error of its
    // own.
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        h.log().clear();
        EXPECT_FALSE(a.countdown.start(bad));
        EXPECT_FALSE(a.countdown.running());
        EXPECT_EQ(h.log().count(LogLevel::Error), 1u);
    }

    TimedActivity& silent = make(false);
    silent.countdown.owner = "Quiet";
    h.log().clear();
    ASSERT_TRUE(silent.countdown.start(1.0));
    h.advance(2.f);
    EXPECT_EQ(silent.expiries, 1);
    // The missing label comes up at the start and over 2 s of ticks, yet it is reported once, and
    // expiry still fires.
    EXPECT_EQ(h.log().count(LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "Quiet: countdown has no UI or 3D text"));

    // An activity that reports its own missing label keeps the countdown quiet.
    TimedActivity& own = make(false);
    own.countdown.warnsWithoutLabel = false;
    h.log().clear();
    ASSERT_TRUE(own.countdown.start(1.0));
    h.advance(2.f);
    EXPECT_EQ(own.expiries, 1);
    EXPECT_EQ(h.log().count(LogLevel::Warning), 0u);
}

}  // namespace
