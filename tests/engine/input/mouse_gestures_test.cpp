/*
 * Checks that mouse input becomes two-finger touches: the right button puts down a pair mirrored
 * about the press point, the wheel a pair that pinches about the pointer. Events go into
 * MouseGestures, endOfEvents completes the feeding of the InputSystem, and beginFrame makes the
 * touches visible. The tests then measure the midpoint and the gap of the touches that are still
 * down.
 */
#include "engine/input/mouse_gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kDt = 1.f / 60.f;

// Plays window events into the gestures and samples a frame, as the window's pump does.
class Gestures : public ::testing::Test {
  protected:
    template <class F>
    void frame(F&& events) {
        events();
        // Has to come before beginFrame. wheel is given no InputSystem, so its touches are fed
        // from here, and after beginFrame they would show a frame late.
        g.endOfEvents(in);
        in.beginFrame(kDt);
    }
    void frame() {
        frame([] {});
    }
    // Leaves out touches in their last frame, which the InputSystem still lists. The copies stay
    // usable after later frames.
    std::vector<Touch> down() const {
        std::vector<Touch> out;
        for (const Touch& t : in.touches())
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) out.push_back(t);
        return out;
    }
    // Both helpers index two touches, so the vector must hold at least two.
    static Vector2 mid(const std::vector<Touch>& t) { return (t[0].position + t[1].position) * 0.5f; }
    static float gap(const std::vector<Touch>& t) { return Vector2::distance(t[0].position, t[1].position); }

    InputSystem in;
    MouseGestures g;
};

TEST_F(Gestures, RightButtonHoldsTwoTouchesMirroredAboutThePressPoint) {
    frame([&] { g.rightButton(in, true, {300, 200}); });
    ASSERT_EQ(down().size(), 2u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(mid(down()).exactlyEquals({300, 200}));

    const Vector2 moves[] = {{350, 200}, {300, 260}, {180, 140}};
    // With the pointer at (350, 200) the other finger is at (250, 200), twice the press point
    // (300, 200) minus the pointer.
    for (Vector2 m : moves) {
        frame([&] { g.mouseMoved(in, m); });
        auto t = down();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_TRUE(t[0].position.exactlyEquals(m)) << "one finger under the pointer";
        EXPECT_TRUE(mid(t).exactlyEquals({300, 200})) << "the other mirrored about the press";
        EXPECT_EQ(t[1].phase, TouchPhase::Moved);
    }

    frame([&] { g.rightButton(in, false, {180, 140}); });
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Ended);
    frame([&] { g.mouseMoved(in, {10, 10}); });
    EXPECT_EQ(in.touchCount(), 0) << "moves after the release feed nothing";
}

TEST_F(Gestures, WheelPinchesAboutThePointerAndLiftsOnceItRests) {
    frame([&] { g.wheel(1.f, {500, 400}); });
    auto t = down();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(mid(t).exactlyEquals({500, 400}));
    EXPECT_FLOAT_EQ(gap(t), MouseGestures::kWheelStartDistance) << "put down first";

    frame();
    EXPECT_NEAR(gap(down()), MouseGestures::kWheelStartDistance * MouseGestures::kWheelStep, 1e-3f)
        << "the first notch spreads them once they are down";
    frame([&] {
        // A notch up multiplies the gap by kWheelStep and a notch down divides by it, so one up
        // and two down leave start / step. The pointer has moved, but the centre was fixed when
        // the pinch began.
        g.wheel(-1.f, {900, 900});
        g.wheel(-1.f, {900, 900});
    });
    t = down();
    EXPECT_NEAR(gap(t), MouseGestures::kWheelStartDistance / MouseGestures::kWheelStep, 1e-2f);
    EXPECT_TRUE(mid(t).exactlyEquals({500, 400})) << "the pinch keeps its centre";

    // Starts at 1 and so runs one frame fewer than kWheelRestFrames. The two frames after it cover
    // the lift.
    for (int i = 1; i < MouseGestures::kWheelRestFrames; ++i) frame();
    EXPECT_EQ(down().size(), 2u) << "still down while the wheel rests briefly";
    frame();
    frame();
    EXPECT_TRUE(down().empty());
    EXPECT_FALSE(g.wheelPinching());
}

TEST_F(Gestures, WheelDistanceStaysWithinItsLimitsAndIgnoresNonFiniteNotches) {
    frame([&] { g.wheel(1.f, {100, 100}); });
    frame([&] { g.wheel(-1000.f, {100, 100}); });
    EXPECT_FLOAT_EQ(gap(down()), MouseGestures::kWheelMinDistance);
    // A NaN taken into the distance would survive later notches; reaching the maximum below shows
    // that it was left out.
    frame([&] { g.wheel(std::nanf(""), {100, 100}); });
    EXPECT_FLOAT_EQ(gap(down()), MouseGestures::kWheelMinDistance);
    frame([&] { g.wheel(1000.f, {100, 100}); });
    EXPECT_FLOAT_EQ(gap(down()), MouseGestures::kWheelMaxDistance);
}

TEST_F(Gestures, RightButtonTakesOverFromAWheelPinch) {
    frame([&] { g.wheel(1.f, {500, 400}); });
    frame([&] { g.rightButton(in, true, {100, 100}); });
    // The mouse has not moved since the press, so both mirrored fingers are still on (100, 100). A
    // pinch would have put them kWheelStartDistance apart.
    frame([&] { g.wheel(3.f, {100, 100}); });
    auto t = down();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(mid(t).exactlyEquals({100, 100}));
    EXPECT_FLOAT_EQ(gap(t), 0.f) << "the wheel does not pinch while the button mirrors";
    EXPECT_FALSE(g.wheelPinching());
    EXPECT_TRUE(g.mirroring());
}

}  // namespace
}  // namespace engine
