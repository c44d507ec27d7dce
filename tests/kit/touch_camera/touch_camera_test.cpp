/*
 * Drives the touch camera with scripted fingers and checks how far the view moves, zooms and
 * turns. Each test runs once per component type, whose name is written into the scene text before
 * loading. Touches take effect only when the harness steps, and a gesture is measured from one
 * frame to the next, so the first frame of a touch gives only a starting point. The expected
 * values follow from the fixed screen height and the camera's starting size of 5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "kit/touch_camera/register_touch_camera.h"
#include "tests/kit/kit_fixture.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Harness;

namespace {

class TouchCameraTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerTouchCameraComponents(engine::registry());
        // 1000 pixels high: with size 5 a pixel is 0.01 units.
        h.world().input().setScreenSize(1000, 1000);
        auto text =
            engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/touch_camera/touch_camera.json");
        ASSERT_TRUE(text);
        std::string s = *text;
        // The 6 is the length of the placeholder. If the scene file lost it, find would return
        // npos and replace would throw instead of loading a scene with the wrong type.
        s.replace(s.find("@TYPE@"), 6, GetParam());
        h.addScene("TouchCamera", s);
        ASSERT_TRUE(h.loadScene("TouchCamera"));
        h.step();
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    engine::Transform& view() { return camera->transform(); }
    // The camera starts at z = -10 looking along z, so a depth of 10 gives the point on the plane
    // z = 0.
    Vector3 worldUnder(Vector2 p) { return camera->screenToWorldPoint({p.x, p.y, 10.f}); }
    // One call is one frame with both fingers: begin puts them down, later calls move them. Both
    // change before the step, so the camera never sees one finger moved without the other.
    void two(Vector2 a, Vector2 b, bool begin = false) {
        if (begin) {
            h.touchDown(0, a);
            h.touchDown(1, b);
        } else {
            h.touchMove(0, a);
            h.touchMove(1, b);
        }
        h.step();
    }
    // The angle has no sign, so these tests check how far the view turned but not which way.
    static float turnedBy(const Quaternion& from, const Quaternion& to) {
        return Quaternion::angle(from, to);
    }

    Harness h;
    engine::Camera* camera = nullptr;
};

TEST_P(TouchCameraTest, OneFingerPansTheContentWithTheFinger) {
    h.touchDown(0, {500.f, 500.f});
    h.step();
    EXPECT_EQ(view().position(), Vector3(0.f, 0.f, -10.f)) << "the first frame only remembers";
    h.touchMove(0, {600.f, 500.f});
    h.step();
    EXPECT_NEAR(view().position().x, -1.f, 1e-5f) << "100 pixels right: 1 unit left along its right";
    h.touchMove(0, {600.f, 450.f});
    h.step();
    // 50 pixels down at 0.01 units each moves the camera 0.5 up, so the content follows the
    // finger.
    EXPECT_NEAR(view().position().y, 0.5f, 1e-5f);
    h.touchUp(0, {600.f, 450.f});
    h.step(2);  // the lifted finger's last frame, then none
    h.touchDown(0, {100.f, 100.f});
    h.step();
    EXPECT_NEAR(view().position().x, -1.f, 1e-5f) << "a new finger starts without a jump";
}

TEST_P(TouchCameraTest, APinchZoomsAndKeepsThePointUnderTheFingers) {
    two({200.f, 300.f}, {400.f, 300.f}, true);
    // The midpoint is off the screen's centre on purpose, so zooming alone would shift it. It lies
    // 200 pixels left and below: 2 units at size 5 but 1 unit at size 2.5, so the camera has to
    // move by (-1, -1) to hold it.
    const Vector3 under = worldUnder({300.f, 300.f});
    two({100.f, 300.f}, {500.f, 300.f});
    EXPECT_NEAR(camera->orthographicSize, 2.5f, 1e-5f) << "200 to 400 pixels apart halves the size";
    const Vector3 now = worldUnder({300.f, 300.f});
    EXPECT_NEAR(now.x, under.x, 1e-4f);
    EXPECT_NEAR(now.y, under.y, 1e-4f);
    EXPECT_LT(turnedBy(view().rotation(), Quaternion::identity()), 1e-3f) << "no turn";
    two({100.f, 300.f}, {500.f, 300.f});
    EXPECT_NEAR(camera->orthographicSize, 2.5f, 1e-5f) << "fingers at rest change nothing";
}

TEST_P(TouchCameraTest, TurnsOnlyByTheSineOfTheFingersTurn) {
    struct Case {
        float degrees;  // the turn of the line between the fingers in one frame
        float turned;   // the object's turn about its own z
    };
    // The turn is what the arcsine gives back from the sine: sin 135 equals sin 45, so 135 turns
    // by 45, and 160 by 20. Up to 90 degrees the two agree.
    const Case cases[] = {{90.f, 90.f}, {135.f, 45.f}, {160.f, 20.f}, {30.f, 30.f}};
    for (const Case& c : cases) {
        // Each case starts from the same view. The size needs no reset, because the fingers stay
        // 200 pixels apart and so never zoom.
        view().setRotation(Quaternion::identity());
        view().setPosition({0.f, 0.f, -10.f});
        const Vector2 centre(500.f, 500.f);
        two({400.f, 500.f}, {600.f, 500.f}, true);
        const float r = c.degrees * 0.017453292f;
        // The first finger's end, turned about the centre; the second opposite it.
        const Vector2 d(-100.f * std::cos(r), -100.f * std::sin(r));
        two(centre + d, centre - d);
        // The tolerance is wide because near 90 degrees the sine is almost flat, so a tiny
        // rounding error in it becomes a much larger one in the angle.
        EXPECT_NEAR(turnedBy(view().rotation(), Quaternion::identity()), c.turned, 0.05f) << c.degrees;
        EXPECT_NEAR(view().forward().z, 1.f, 1e-5f) << "about the viewing axis only";
        EXPECT_NEAR(camera->orthographicSize, 5.f, 1e-4f);
        h.touchUp(0, centre + d);
        h.touchUp(1, centre - d);
        h.step(2);  // ended touches still count in their last frame
    }
}

TEST_P(TouchCameraTest, AThirdFingerChangesNothingAndLiftingOneGivesNoJump) {
    two({400.f, 500.f}, {600.f, 500.f}, true);
    two({350.f, 500.f}, {650.f, 500.f});
    const Vector3 at = view().position();
    const float size = camera->orthographicSize;
    h.touchDown(2, {100.f, 900.f});
    h.step();
    h.touchMove(2, {300.f, 100.f});
    h.step();
    EXPECT_EQ(view().position(), at);
    EXPECT_EQ(camera->orthographicSize, size);
    h.touchUp(2, {300.f, 100.f});
    h.touchUp(1, {650.f, 500.f});
    h.step(2);  // the lifted fingers' last frame, then the first with one finger
    EXPECT_EQ(view().position(), at) << "two fingers to one: nothing moves";
    h.touchMove(0, {450.f, 500.f});
    h.step();
    // The finger moved from 350 to 450 while one pixel is worth 2 * size / 1000 units. The spread
    // from 200 to 300 pixels left the size at about 3.33, so the view moves about 0.67.
    EXPECT_NEAR(view().position().x, at.x - 100.f * size / 1000.f * 2.f, 1e-4f)
        << "the drag runs from where the finger was";
}

// A zoom is a ratio of distances, so a frame with no distance cannot be used or remembered. The
// last spread of 200 pixels outlives such a frame, and 400 afterwards halves the size to 2.5.
TEST_P(TouchCameraTest, FingersOnOnePixelMoveNothingAndAreNotKept) {
    two({500.f, 500.f}, {500.f, 500.f}, true);
    two({500.f, 500.f}, {500.f, 500.f});
    EXPECT_EQ(camera->orthographicSize, 5.f);
    two({400.f, 500.f}, {600.f, 500.f});
    EXPECT_EQ(camera->orthographicSize, 5.f) << "the first frame with a distance starts the gesture";
    two({500.f, 500.f}, {500.f, 500.f});
    EXPECT_EQ(camera->orthographicSize, 5.f);
    two({300.f, 500.f}, {700.f, 500.f});
    EXPECT_NEAR(camera->orthographicSize, 2.5f, 1e-5f) << "compared with the last frame that had a distance";
    EXPECT_TRUE(std::isfinite(view().position().x));
}

// The first six characters, such as Class6, name each run; the dot in the full type name is not
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Grades, TouchCameraTest,
                         ::testing::Values("Class6.TouchCamera", "Class7.TouchCamera"),
                         [](const auto& p) { return std::string(p.param).substr(0, 6); });

}  // namespace
