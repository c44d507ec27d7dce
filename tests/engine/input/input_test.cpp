/*
 * Feeds an InputSystem by hand and checks what it reports about touches, mouse, wheel, keys, text
 * and axes. Tests feed raw events first and then call beginFrame, which turns what has gathered
 * since the last call into the state the getters show for that frame. Events that cannot share a
 * frame, such as a press and its release, are spread over the following ones. Touch phases run
 * from a table: a scenario is a list of steps, and one parameterised body plays them and compares
 * finger 0 after each frame. Axis overrides and the screen size are read back without a frame in
 * between.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// One frame at 60 per second. Touch times below are multiples of it, and 60 frames make up the
// second that is too long for a tap.
constexpr float kDt = 1.f / 60.f;

// Passes when call throws an E whose text contains fragment. A call that returns is recorded as a
// failure, and an exception that is not an E leaves this function, so GoogleTest fails the running
// test. The caller has to name E; F is deduced.
template <class E, class F>
void expectThrowsMentioning(F&& call, const std::string& fragment) {
    try {
        call();
        ADD_FAILURE() << "expected an exception mentioning '" << fragment << "'";
    } catch (const E& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
}

// One frame of a touch script: what is fed before it, then what finger 0 shows in it.
struct TouchStep {
    // Must hold a callable, since the test calls it unchecked and an empty std::function throws.
    // Steps that feed nothing use nothing().
    std::function<void(InputSystem&)> feed;
    std::optional<TouchPhase> phase;  // nullopt: the touch is gone
    Vector2 position;
    Vector2 delta;
    // Time since the touch last began or moved. Stationary frames add up, so a move one idle frame
    // after the beginning has 2 * kDt.
    float deltaTime = 0.f;
};

struct TouchScenario {
    const char* name;
    std::vector<TouchStep> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const TouchScenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

void nothing(InputSystem&) {}

const TouchScenario kTouchScenarios[] = {
    {"BeganStationaryMovedEndedRemoved",
     {
         {[](InputSystem& in) {
              in.touchBegin(0, {10, 10});
          },
          TouchPhase::Began,
          {10, 10},
          {0, 0},
          0.f},
         {nothing, TouchPhase::Stationary, {10, 10}, {0, 0}, kDt},
         {[](InputSystem& in) {
              // Two moves in one gap merge into one Moved frame. The delta runs from the last
              // shown position, (15, 12) - (10, 10) = (5, 2), and is not the (3, 1) of the second
              // move alone.
              in.touchMove(0, {12, 11});
              in.touchMove(0, {15, 12});
          },
          TouchPhase::Moved,
          {15, 12},
          {5, 2},
          2 * kDt},
         // A move to where it already is does not count as movement.
         {[](InputSystem& in) {
              in.touchMove(0, {15, 12});
          },
          TouchPhase::Stationary,
          {15, 12},
          {0, 0},
          kDt},
         {[](InputSystem& in) {
              // The end brings its own position, so the Ended frame still has a delta: (20, 12) -
              // (15, 12) = (5, 0).
              in.touchEnd(0, {20, 12});
          },
          TouchPhase::Ended,
          {20, 12},
          {5, 0},
          2 * kDt},
         {nothing, std::nullopt, {}, {}},
     }},
    {"TapWithinOneFrameGapShowsBothPhases",
     {
         {[](InputSystem& in) {
              // Began and Ended cannot share a frame, so the end waits for the next one and its
              // position waits with it. The step to (31, 40) shows up together with Ended.
              in.touchBegin(0, {30, 40});
              in.touchEnd(0, {31, 40});
          },
          TouchPhase::Began,
          {30, 40},
          {0, 0},
          0.f},
         {nothing, TouchPhase::Ended, {31, 40}, {1, 0}, kDt},
         {nothing, std::nullopt, {}, {}},
     }},
    {"CanceledKeepsItsPosition",
     {
         {[](InputSystem& in) {
              in.touchBegin(0, {5, 5});
          },
          TouchPhase::Began,
          {5, 5},
          {0, 0},
          0.f},
         {[](InputSystem& in) {
              // touchCancel takes no position, so the touch stays at the last one it moved to.
              // Canceled wins over Moved for the phase, but the delta of the move is kept.
              in.touchMove(0, {6, 5});
              in.touchCancel(0);
          },
          TouchPhase::Canceled,
          {6, 5},
          {1, 0},
          kDt},
         {[](InputSystem& in) {
              // Finger 0 is no longer down, so a move must not bring it back as a new touch.
              in.touchMove(0, {50, 50});
          },
          std::nullopt,
          {},
          {}},
     }},
    {"SameFingerTappingTwiceInOneGap",
     {
         {[](InputSystem& in) {
              // Four events for one finger play out over four frames, in order. The second tap
              // waits until the first has shown Ended, and its Began starts with no delta and no
              // time although it lies elsewhere.
              in.touchBegin(0, {1, 1});
              in.touchEnd(0, {1, 1});
              in.touchBegin(0, {2, 2});
              in.touchEnd(0, {2, 2});
          },
          TouchPhase::Began,
          {1, 1},
          {0, 0},
          0.f},
         {nothing, TouchPhase::Ended, {1, 1}, {0, 0}, kDt},
         {nothing, TouchPhase::Began, {2, 2}, {0, 0}, 0.f},
         {nothing, TouchPhase::Ended, {2, 2}, {0, 0}, kDt},
         {nothing, std::nullopt, {}, {}},
     }},
};

class TouchPhases : public ::testing::TestWithParam<TouchScenario> {};

// Plays one scenario. The count is asserted before getTouch(0), which throws when there is no such
// touch. Positions are small whole numbers and compare exactly, while times are sums of kDt and
// need a tolerance.
TEST_P(TouchPhases, FollowTheScriptFrameByFrame) {
    InputSystem in;
    int frame = 0;
    for (const TouchStep& step : GetParam().steps) {
        SCOPED_TRACE("frame " + std::to_string(frame++));
        step.feed(in);
        in.beginFrame(kDt);
        if (!step.phase) {
            EXPECT_EQ(in.touchCount(), 0);
            continue;
        }
        ASSERT_EQ(in.touchCount(), 1);
        const Touch& t = in.getTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, *step.phase);
        EXPECT_TRUE(t.position.exactlyEquals(step.position)) << t.position.toString();
        EXPECT_TRUE(t.deltaPosition.exactlyEquals(step.delta)) << t.deltaPosition.toString();
        EXPECT_NEAR(t.deltaTime, step.deltaTime, 1e-6f);
    }
}

// The scenario name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Input, TouchPhases, ::testing::ValuesIn(kTouchScenarios),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(InputTouches, FingersKeepTheirOrderAndIdsAndEndIndependently) {
    InputSystem in;
    in.touchBegin(7, {100, 100});
    in.beginFrame(kDt);
    // Touches are listed in the order they began, not by id, so 7 stays ahead of 3.
    in.touchBegin(3, {200, 200});
    in.touchMove(7, {110, 100});
    in.beginFrame(kDt);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].fingerId, 7);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[1].fingerId, 3);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Began);

    in.touchEnd(7, {110, 100});
    in.beginFrame(kDt);
    // An ended touch keeps its place for the frame that shows Ended. One frame later it is gone
    // and finger 3 moves from index 1 to 0.
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Stationary);
    in.beginFrame(kDt);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).fingerId, 3);
}

// Makes one tap, waits, then begins a second touch and reads its tapCount. The rows after the
// first break one condition each: distance, pause or length of the press.
TEST(InputTouches, TapCountGrowsOnlyForQuickTapsAtAboutTheSamePlace) {
    struct Case {
        const char* name;
        int framesBetween;  // idle frames between the first tap's end and the second's begin
        Vector2 secondAt;   // first tap is at (100, 100)
        int holdFrames;     // frames the first tap is held before it ends
        int expectedTapCount;
    };
    const Case cases[] = {
        {"quick and close", 2, {105, 98}, 1, 2},
        {"too far away", 2, {100 + 2 * TouchTracker::kMultiTapDistance, 100}, 1, 1},
        {"too late", 60, {100, 100}, 1, 1},
        {"first press too long to be a tap", 2, {100, 100}, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSystem in;
        in.touchBegin(0, {100, 100});
        in.beginFrame(kDt);
        EXPECT_EQ(in.getTouch(0).tapCount, 1);
        // Began has already been shown, so the end shows holdFrames + 1 frames after it: 2 frames
        // for the quick taps, 61 or just over a second for the long press.
        for (int i = 0; i < c.holdFrames; ++i) in.beginFrame(kDt);
        in.touchEnd(0, {100, 100});
        in.beginFrame(kDt);
        // Ended was shown just above. With 2 idle frames the next Began comes 3 frames later, 0.05
        // s; with 60 it comes after about 1.02 s. The idle frames also remove the first touch, so
        // the second is alone at index 0.
        for (int i = 0; i < c.framesBetween; ++i) in.beginFrame(kDt);
        // The second tap has another finger id, so the count depends on place and time, not on the
        // finger.
        in.touchBegin(1, c.secondAt);
        in.beginFrame(kDt);
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.getTouch(0).tapCount, c.expectedTapCount);
    }

    // A third quick tap keeps counting.
    InputSystem in;
    for (int tap = 1; tap <= 3; ++tap) {
        // A begin and an end fed together take two frames to show: the first has Began, where the
        // count is read, and the second Ended.
        in.touchBegin(0, {50, 50});
        in.touchEnd(0, {50, 50});
        in.beginFrame(kDt);
        EXPECT_EQ(in.getTouch(0).tapCount, tap);
        in.beginFrame(kDt);
    }
}

// A finger that begins while another is down is dropped until it ends. Its later moves must create
// nothing either, even once finger 0 has gone.
TEST(InputTouches, WithMultiTouchOffLaterFingersAreIgnoredUntilTheyEnd) {
    InputSystem in;
    in.multiTouchEnabled = false;
    in.touchBegin(0, {10, 10});
    in.touchBegin(1, {90, 90});
    in.beginFrame(kDt);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).fingerId, 0);

    in.touchMove(1, {95, 95});
    in.touchEnd(0, {10, 10});
    in.beginFrame(kDt);
    // The first frame shows finger 0 as Ended; the second no longer lists it.
    in.beginFrame(kDt);
    EXPECT_EQ(in.touchCount(), 0) << "finger 1 began while another was down and must stay ignored";

    // The end clears the ignored state, so a new begin in the same gap is accepted.
    in.touchEnd(1, {95, 95});
    in.touchBegin(1, {60, 60});
    in.beginFrame(kDt);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).fingerId, 1);
}

// Expected answers for one button in one frame. held is already true in the frame of the press and
// already false in the frame of the release.
struct Edges {
    bool down, held, up;
};

void expectButton(const InputSystem& in, int button, Edges e) {
    EXPECT_EQ(in.getMouseButtonDown(button), e.down) << "button " << button;
    EXPECT_EQ(in.getMouseButton(button), e.held) << "button " << button;
    EXPECT_EQ(in.getMouseButtonUp(button), e.up) << "button " << button;
}

TEST(InputPointer, ButtonEdgesLastOneFrameEach) {
    for (int button = 0; button < InputSystem::kPointerButtons; ++button) {
        SCOPED_TRACE(button);
        InputSystem in;
        in.mouseButton(button, true);
        in.beginFrame(kDt);
        expectButton(in, button, {true, true, false});
        in.mouseButton(button, true);  // repeated press while held
        in.beginFrame(kDt);
        expectButton(in, button, {false, true, false});
        in.mouseButton(button, false);
        in.beginFrame(kDt);
        expectButton(in, button, {false, false, true});
        in.beginFrame(kDt);
        expectButton(in, button, {false, false, false});

        // A click shorter than a frame still shows down, then up.
        in.mouseButton(button, true);
        // The release is held back one frame. Applied at once, it would cancel the press and the
        // click would be lost.
        in.mouseButton(button, false);
        in.beginFrame(kDt);
        expectButton(in, button, {true, true, false});
        in.beginFrame(kDt);
        expectButton(in, button, {false, false, true});
        in.beginFrame(kDt);
        expectButton(in, button, {false, false, false});
    }
}

TEST(InputPointer, PositionWheelAndButtonsAreSampledAtFrameStart) {
    InputSystem in;
    in.mouseMove({3, 4});
    in.mouseButton(1, true);
    // Notches in one gap add up, 1 + 0.5 = 1.5 in y, and the next frame starts from 0 again.
    in.mouseWheel(1.f);
    in.mouseWheel(0.5f);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({0, 0}));
    EXPECT_FALSE(in.getMouseButton(1));
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({3, 4}));
    EXPECT_TRUE(in.getMouseButtonDown(1));
    EXPECT_TRUE(in.mouseScrollDelta().exactlyEquals({0, 1.5f}));
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mouseScrollDelta().exactlyEquals({0, 0}));
}

TEST(InputPointer, FirstTouchDrivesPositionAndButtonZero) {
    InputSystem in;
    // The mouse position is fed as well and loses to the touch in the same frame.
    in.mouseMove({500, 500});
    in.touchBegin(4, {10, 20});
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({10, 20}));
    expectButton(in, 0, {true, true, false});
    // The press made by a touch also counts for anyKeyDown.
    EXPECT_TRUE(in.anyKeyDown());

    // A second finger neither moves the pointer nor presses again.
    in.touchBegin(5, {300, 300});
    in.touchMove(4, {15, 25});
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({15, 25}));
    expectButton(in, 0, {false, true, false});

    in.touchEnd(4, {16, 26});
    in.touchEnd(5, {300, 300});
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({16, 26}));
    expectButton(in, 0, {false, false, true});

    // Once the touches are gone the pointer stays where the finger lifted until the mouse moves.
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({16, 26}));
    expectButton(in, 0, {false, false, false});
    in.mouseMove({7, 8});
    in.beginFrame(kDt);
    EXPECT_TRUE(in.mousePosition().exactlyEquals({7, 8}));
}

TEST(InputKeys, EdgesRepeatAndTextFollowTheFrames) {
    InputSystem in;
    in.key(KeyCode::Space, true);
    // Text events of one gap are joined in order. The escapes are one two-byte UTF-8 character
    // that must come through unchanged.
    in.text("h\xC3\xA9");
    in.text("!");
    in.beginFrame(kDt);
    EXPECT_TRUE(in.getKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.getKey(KeyCode::Space));
    EXPECT_FALSE(in.getKeyUp(KeyCode::Space));
    EXPECT_FALSE(in.getKey(KeyCode::Return));
    EXPECT_TRUE(in.anyKeyDown());
    EXPECT_EQ(in.inputString(), "h\xC3\xA9!");

    in.key(KeyCode::Space, true);  // auto-repeat
    in.beginFrame(kDt);
    EXPECT_FALSE(in.getKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.getKey(KeyCode::Space));
    EXPECT_FALSE(in.anyKeyDown());
    EXPECT_TRUE(in.anyKey());
    EXPECT_EQ(in.inputString(), "");

    in.key(KeyCode::Space, false);
    in.key(KeyCode::Escape, true);
    // Like a short click, Escape shows down in this frame and up in the next, while Space, held
    // from before, shows its release at once.
    in.key(KeyCode::Escape, false);
    in.beginFrame(kDt);
    EXPECT_TRUE(in.getKeyUp(KeyCode::Space));
    EXPECT_FALSE(in.getKey(KeyCode::Space));
    EXPECT_TRUE(in.getKeyDown(KeyCode::Escape));
    in.beginFrame(kDt);
    EXPECT_FALSE(in.getKeyUp(KeyCode::Space));
    EXPECT_TRUE(in.getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.getKey(KeyCode::Escape));
    EXPECT_FALSE(in.anyKey());
}

// Values are exact in the first frame, so getAxis equals getAxisRaw with no easing. The two axes
// are independent: W with D gives (1, 1), not a shortened diagonal.
TEST(InputAxes, KeysGiveRawValuesAtOnce) {
    InputSystem in;
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0.f, 0.f},
        {{KeyCode::D}, 1.f, 0.f},
        {{KeyCode::LeftArrow}, -1.f, 0.f},
        {{KeyCode::A, KeyCode::RightArrow}, 0.f, 0.f},  // opposite keys cancel
        {{KeyCode::A, KeyCode::LeftArrow}, -1.f, 0.f},  // two keys of one side stay in range
        {{KeyCode::W, KeyCode::D}, 1.f, 1.f},
        {{KeyCode::DownArrow}, 0.f, -1.f},
    };
    for (const Case& c : cases) {
        for (KeyCode k : c.held) in.key(k, true);
        in.beginFrame(0.1f);
        EXPECT_EQ(in.getAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(in.getAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(in.getAxis("Vertical"), c.vertical);
        // The cases share one InputSystem, so a key left down would leak into the next case.
        for (KeyCode k : c.held) in.key(k, false);
        in.beginFrame(0.1f);
        EXPECT_EQ(in.getAxis("Horizontal"), 0.f) << "letting go returns to 0 at once";
    }
}

TEST(InputAxes, ScriptOverrideIsClampedAndClearable) {
    InputSystem in;
    in.key(KeyCode::D, true);
    in.beginFrame(0.1f);
    // The override is limited from -4 to -1, replaces the value of the held D key and shows
    // without a frame.
    in.setAxis("Horizontal", -4.f);
    EXPECT_EQ(in.getAxis("Horizontal"), -1.f);
    EXPECT_EQ(in.getAxisRaw("Horizontal"), -1.f);
    // An override outlives the frame it was set in. It holds until clearAxis, after which the held
    // D counts again.
    in.beginFrame(0.1f);
    EXPECT_EQ(in.getAxis("Horizontal"), -1.f);
    in.clearAxis("Horizontal");
    EXPECT_EQ(in.getAxis("Horizontal"), 1.f);
}

// The messages must contain the offending value, so a caller can find the mistake from the text.
// Axis names are case-sensitive, which is why 'horizontal' is refused.
TEST(InputChecks, BadIndicesAndNamesThrowClearErrors) {
    InputSystem in;
    in.touchBegin(0, {1, 1});
    in.beginFrame(kDt);
    expectThrowsMentioning<std::out_of_range>([&] { in.getTouch(1); }, "getTouch(1)");
    expectThrowsMentioning<std::out_of_range>([&] { in.getTouch(-1); }, "1 touches");
    expectThrowsMentioning<std::out_of_range>([&] { in.getMouseButton(3); }, "getMouseButton(3)");
    expectThrowsMentioning<std::invalid_argument>([&] { in.getAxis("Jump"); }, "'Jump'");
    expectThrowsMentioning<std::invalid_argument>([&] { in.getAxisRaw("horizontal"); }, "'horizontal'");
    expectThrowsMentioning<std::invalid_argument>([&] { in.setAxis("Fire1", 1.f); }, "'Fire1'");
    expectThrowsMentioning<std::invalid_argument>([&] { in.getKey(static_cast<KeyCode>(999)); }, "999");
    expectThrowsMentioning<std::invalid_argument>([&] { in.setScreenSize(-1, 10); }, "-1x10");

    // Feeding what the reader does not know is ignored rather than fatal.
    in.mouseButton(7, true);
    in.key(static_cast<KeyCode>(999), true);
    in.key(KeyCode::None, true);
    in.beginFrame(kDt);
    EXPECT_FALSE(in.anyKeyDown());

    in.setScreenSize(800, 600);
    EXPECT_EQ(in.screenWidth(), 800);
    EXPECT_EQ(in.screenHeight(), 600);
}

TEST(InputKeyNames, EveryCodeRoundTripsAndUnknownNamesThrow) {
    // Walks the codes from 0 to kKeyCodeCount - 1, so these must all have a name, and no two may
    // share one, or the way back would give another code.
    for (int i = 0; i < kKeyCodeCount; ++i) {
        const auto code = static_cast<KeyCode>(i);
        EXPECT_EQ(keyCodeFromName(keyName(code)), code) << keyName(code);
    }
    EXPECT_EQ(keyName(KeyCode::Alpha7), "Alpha7");
    EXPECT_EQ(keyName(KeyCode::F12), "F12");
    EXPECT_EQ(keyName(KeyCode::RightControl), "RightControl");
    // Lookup by name ignores case, while keyName gives one fixed spelling.
    EXPECT_EQ(keyCodeFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(keyCodeFromName("LEFTSHIFT"), KeyCode::LeftShift);
    expectThrowsMentioning<std::invalid_argument>([] { keyCodeFromName("Enter"); }, "'Enter'");
    expectThrowsMentioning<std::invalid_argument>([] { keyName(static_cast<KeyCode>(-1)); }, "-1");
}

}  // namespace
}  // namespace engine
