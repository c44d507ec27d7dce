/*
 * Checks that an on-screen stick turns a finger's offset from the pad's centre into a value inside
 * the unit circle and moves its knob to match. A helper builds canvas, pad and optional knob, and
 * the tests then feed touches or arrow keys and step the world before reading the result. The
 * value is the offset divided by the radius, shortened to length 1 when it is longer. Release,
 * cancel and disabling bring both value and knob back to zero, and a faulty setup gives a single
 * warning instead of movement.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Joystick;
using engine::KeyCode;
using engine::Vector2;

namespace {

class Stick : public UiTest {
  protected:
    // A 200 x 200 pad in the middle of the 800 x 600 screen with a knob at its centre.
    Joystick& make(float radius = 50.f, bool withKnob = true) {
        GameObject& root = canvas("Canvas");
        pad = &rect(root, "Pad", {0, 0}, {200, 200});
        pad->addComponent<engine::Image>();
        auto* j = pad->addComponent<Joystick>();
        j->radius = radius;
        // Without a knob the Joystick's reference stays unset, which is the faulty setup one of
        // the tests needs.
        if (withKnob) {
            knob = &rect(*pad, "Knob", {0, 0}, {60, 60});
            knob->addComponent<engine::Image>();
            j->knob = engine::Ref<GameObject>(knob);
        }
        // Runs a frame on the new objects before the caller sends input to them.
        h.step();
        return *j;
    }
    // Needs a knob made by make(); with withKnob false on a fresh fixture the pointer is still
    // null.
    Vector2 knobAt() const { return knob->rectTransform()->anchoredPosition; }
    static void expectValue(const Joystick& j, float x, float y, const std::string& what) {
        EXPECT_NEAR(j.horizontal(), x, 1e-5f) << what;
        EXPECT_NEAR(j.vertical(), y, 1e-5f) << what;
    }

    const Vector2 centre{400, 300};
    GameObject* pad = nullptr;
    GameObject* knob = nullptr;
};

TEST_F(Stick, DraggingTheKnobGivesItsOffsetOverTheRadiusWithinTheUnitCircle) {
    Joystick& j = make();
    struct Case {
        Vector2 finger;  // from the pad's centre, pixels
        Vector2 value;
    };
    // With radius 50, (25, 0) gives 0.5. (60, 80) is 100 long, twice the radius, so only its
    // direction is left: (0.6, 0.8). (-30, 40) is exactly 50 long and sits on the rim unshortened.
    const Case cases[] = {
        {{25, 0}, {0.5f, 0}},
        {{0, -100}, {0, -1}},
        {{60, 80}, {0.6f, 0.8f}},
        {{-30, 40}, {-0.6f, 0.8f}},
        {{-90, -90}, {-0.70710678f, -0.70710678f}},
        {{0, 0}, {0, 0}},
    };
    // One finger stays down through the whole table, so each case also checks that nothing carries
    // over from the previous position.
    h.touchDown(0, centre + cases[0].finger);
    h.step();
    for (const Case& c : cases) {
        h.touchMove(0, centre + c.finger);
        h.step();
        std::string what = "finger at " + std::to_string(c.finger.x) + ", " + std::to_string(c.finger.y);
        expectValue(j, c.value.x, c.value.y, what);
        // The knob follows the limited value, not the finger: for the finger at (0, -100) it stops
        // at (0, -50).
        EXPECT_NEAR(knobAt().x, c.value.x * 50.f, 1e-3f) << what;
        EXPECT_NEAR(knobAt().y, c.value.y * 50.f, 1e-3f) << what;
        // Holds for the last case too: a finger resting at the centre gives zero but still counts
        // as holding the stick.
        EXPECT_TRUE(j.held());
    }
    // Moves off centre again, because the table ends at zero and a release from there would show
    // no return.
    h.touchMove(0, centre + Vector2(40, 30));
    h.step();
    expectValue(j, 0.8f, 0.6f, "before the release");
    h.touchUp(0, centre + Vector2(40, 30));
    h.step();
    expectValue(j, 0, 0, "released");
    EXPECT_TRUE(knobAt().exactlyEquals({0, 0}));
    EXPECT_FALSE(j.held());
}

TEST_F(Stick, ACancelledTouchOrADisabledStickReturnsToZero) {
    Joystick& j = make();
    h.touchDown(0, centre + Vector2(50, 0));
    h.step(2);
    expectValue(j, 1, 0, "pressed at the rim");
    h.world().input().touchCancel(0);
    h.step();
    expectValue(j, 0, 0, "cancelled");

    h.touchDown(0, centre + Vector2(0, 50));
    h.step(2);
    expectValue(j, 0, 1, "pressed again");
    j.setEnabled(false);
    // Read without a step in between: disabling has to reset the stick at once, even though the
    // finger is still down.
    expectValue(j, 0, 0, "disabled");
    EXPECT_TRUE(knobAt().exactlyEquals({0, 0}));
}

TEST_F(Stick, OffsetsAreInTheCanvasUnitsOfTheRadius) {
    Joystick& j = make();
    h.find("Canvas")->getComponent<engine::Canvas>()->scaleFactor = 2.f;
    h.step();
    // The pad is now 400 pixels across; 50 pixels are 25 of its units.
    h.touchDown(0, centre + Vector2(50, 0));
    h.step(2);
    expectValue(j, 0.5f, 0, "at scale 2");
    EXPECT_NEAR(knobAt().x, 25.f, 1e-3f);
}

TEST_F(Stick, ArrowKeysDriveItWhileNoFingerHoldsIt) {
    Joystick& j = make();
    auto& in = h.world().input();
    in.key(KeyCode::RightArrow, true);
    h.step();
    expectValue(j, 1, 0, "right");
    EXPECT_NEAR(knobAt().x, 50.f, 1e-3f);
    in.key(KeyCode::UpArrow, true);
    h.step();
    // Two keys give (1, 1), which is shortened to length 1, so a diagonal is no faster than a
    // single direction.
    expectValue(j, 0.70710678f, 0.70710678f, "right and up, on the circle");
    // Right and left add up to 0 while up is still held, leaving (0, 1).
    in.key(KeyCode::LeftArrow, true);
    h.step();
    expectValue(j, 0, 1, "left and right cancel");
    // Left stays held while right and up are let go. If D counted as right, it would cancel left
    // and the value would be 0 instead of -1.
    in.key(KeyCode::D, true);
    in.key(KeyCode::RightArrow, false);
    in.key(KeyCode::UpArrow, false);
    h.step();
    expectValue(j, -1, 0, "only arrows count");

    // The left arrow is still down, so a value of (0, -0.5) shows that the keys are ignored, not
    // added to the finger's offset.
    h.touchDown(0, centre + Vector2(0, -25));
    h.step();
    expectValue(j, 0, -0.5f, "a finger wins over the keys");
    h.step(3);
    expectValue(j, 0, -0.5f, "and keeps it");
    h.touchUp(0, centre + Vector2(0, -25));
    h.step();
    expectValue(j, -1, 0, "the keys again once the finger lifts");
    in.key(KeyCode::LeftArrow, false);
    h.step();
    expectValue(j, 0, 0, "no key");
}

TEST_F(Stick, AMissingKnobOrANonPositiveRadiusChangesNothingWithOneWarning) {
    struct Case {
        const char* name;
        float radius;
        bool knob;
        const char* warning;
    };
    const Case cases[] = {
        {"no knob", 50.f, false, "field \"knob\" names no UI rect"},
        {"radius 0", 0.f, true, "field \"radius\" is not above 0"},
        {"negative radius", -5.f, true, "field \"radius\" is not above 0"},
    };
    for (const Case& c : cases) {
        h.log().clear();
        Joystick& j = make(c.radius, c.knob);
        // Tries a press, a drag and a key in turn, so every input path meets the faulty setup.
        h.touchDown(0, centre + Vector2(30, 0));
        h.step();
        h.touchMove(0, centre + Vector2(30, 30));
        h.step();
        h.touchUp(0, centre + Vector2(30, 30));
        h.world().input().key(KeyCode::UpArrow, true);
        // Several frames with the key held would reveal a warning repeated per frame, since
        // exactly one is expected below.
        h.step(3);
        h.world().input().key(KeyCode::UpArrow, false);
        h.step();
        expectValue(j, 0, 0, c.name);
        // The case without a knob has no position to read.
        if (c.knob) {
            EXPECT_TRUE(knobAt().exactlyEquals({0, 0})) << c.name;
        }
        size_t warnings = 0;
        // Counts only warnings that hold both the expected reason and the name of the pad, so
        // unrelated log lines don't matter.
        for (const auto& line : h.log().lines())
            if (line.level == engine::LogLevel::Warning && line.text.find(c.warning) != std::string::npos &&
                line.text.find("'Pad'") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 1u) << c.name;
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u) << c.name;
        // Each round builds a new canvas in the same place; turning the old one off keeps its pad
        // from taking the next round's touches.
        pad->root().setActive(false);
    }
}

TEST_F(Stick, KnobAndRadiusComeFromSceneData) {
    h.addScene("Arena", R"({"scene": "Arena", "objects": [
        {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
        {"id": 2, "name": "Pad", "parent": 1, "rect": {"size": [160, 160]}, "components": [
            {"type": "Image"}, {"type": "Joystick", "fields": {"knob": {"ref": 3}, "radius": 40}}]},
        {"id": 3, "name": "Knob", "parent": 2, "rect": {"size": [50, 50]}, "components": [{"type": "Image"}]}]})");
    ASSERT_TRUE(h.loadScene("Arena"));
    h.step();
    auto* j = h.find("Pad")->getComponent<Joystick>();
    ASSERT_NE(j, nullptr);
    EXPECT_FLOAT_EQ(j->radius, 40.f);
    // 20 units over the scene's radius of 40 give 0.5; the helper's usual 50 would give 0.4.
    h.touchDown(0, centre + Vector2(-20, 0));
    h.step(2);
    expectValue(*j, -0.5f, 0, "from the scene");
    EXPECT_NEAR(h.find("Knob")->rectTransform()->anchoredPosition.x, -20.f, 1e-3f);
}

}  // namespace
