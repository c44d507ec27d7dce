/*
 * Checks that camera and backdrop fits follow the screen's shape, both when a scene loads and when
 * the screen is resized, and that followers keep to their targets. The fit tests set a screen
 * size, load a scene and read back positions, view sizes and scales; the resize tests then change
 * the size and step a frame. The follower tests move a ball and compare the trailing objects with
 * hand-worked values, so their frame time matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "kit/camera_fit/followers.h"
#include "kit/camera_fit/register_camera_fit.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector3;
using engine::testing::Harness;

namespace {

// What the main camera's view was when the per-frame calls ran.
struct ViewProbe : engine::Behaviour {
    // Holds the size seen during update. A refit made later in the frame would leave the previous
    // size here.
    float seenSize = 0.f;
    void update() override { seenSize = engine::Camera::main()->orthographicSize; }
};

class CameraFit : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerCameraFitComponents(engine::registry());
        kit_test::addFixture(h, "CameraFit", "camera_fit/camera_fit.json");
        kit_test::addFixture(h, "Followers", "camera_fit/followers.json");
    }
    engine::Transform& of(const std::string& name) { return h.find(name)->transform(); }
    Harness h;
};

// The main camera goes from z -10 and size 5 to z -13 and size 7, and the second from z -20 to
// -24. The expected change falls between 1.5, still narrow, and 1.777778, which is wide enough.
TEST_F(CameraFit, NarrowScreensPullTheCameraBack) {
    struct Case {
        int width, height;
        const char* aspect;
        bool back;
    };
    const Case cases[] = {{1200, 900, "1.333333", true},
                          {1200, 800, "1.5", true},
                          {1280, 720, "1.777778", false},
                          {720, 1280, "0.5625", true}};
    for (const Case& c : cases) {
        // The fit under test is the one made on loading, so every size needs its own harness, with
        // the size set before the scene loads and no frame run.
        Harness fresh;
        kit_test::addFixture(fresh, "CameraFit", "camera_fit/camera_fit.json");
        fresh.world().input().setScreenSize(c.width, c.height);
        ASSERT_TRUE(fresh.loadScene("CameraFit"));
        const engine::Camera* camera = engine::Camera::main();
        EXPECT_NEAR(camera->transform().position().z, c.back ? -13.f : -10.f, 1e-5f) << c.aspect;
        EXPECT_NEAR(camera->orthographicSize, c.back ? 7.f : 5.f, 1e-5f)
            << c.aspect << ": grade 6 widens the view";
        EXPECT_NEAR(fresh.find("Second Camera")->transform().position().z, c.back ? -24.f : -20.f, 1e-5f)
            << c.aspect << ": grade 8 moves its own object";
        EXPECT_TRUE(fresh.log().contains(c.aspect)) << c.aspect << ": grade 6 logs the aspect";
        size_t own = 0;
        // rfind with position 0 finds the text only at the start of a line, so this counts the
        // lines that do not begin with "Scene loaded". The single one left is the aspect line.
        for (const auto& line : fresh.log().lines()) own += line.text.rfind("Scene loaded", 0) != 0;
        EXPECT_EQ(own, 1u) << "grade 8 logs nothing";
    }
}

TEST_F(CameraFit, AResizeFitsAgainBeforeTheFrameRunsAsAStartAtTheNewSizeWould) {
    struct Size {
        int width, height;
        bool back;
    };
    // Portrait and back, between two narrow shapes, and from narrow to wide.
    const Size route[] = {{720, 1280, true}, {1280, 720, false},  {1200, 900, true},
                          {720, 1280, true}, {1920, 1080, false}, {1200, 800, true}};
    h.world().input().setScreenSize(1280, 720);
    ASSERT_TRUE(h.loadScene("CameraFit"));
    auto* probe = h.world().createObject("Probe").addComponent<ViewProbe>();
    h.step();
    const size_t logged = h.log().lines().size();
    // The same scene is kept throughout, so each size is fitted from the state the last one left.
    // A pull-back added twice between two narrow sizes would show as z -16.
    for (const Size& s : route) {
        const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height);
        h.world().input().setScreenSize(s.width, s.height);
        h.step();
        const engine::Camera* camera = engine::Camera::main();
        EXPECT_NEAR(camera->transform().position().z, s.back ? -13.f : -10.f, 1e-4f) << what;
        EXPECT_NEAR(camera->orthographicSize, s.back ? 7.f : 5.f, 1e-4f) << what;
        EXPECT_EQ(probe->seenSize, camera->orthographicSize) << what << ": the frame's calls see the new fit";
        EXPECT_NEAR(h.find("Second Camera")->transform().position().z, s.back ? -24.f : -20.f, 1e-4f) << what;
        // The reference shape divided by the screen's. For 1200x900 that is 1.7778 / 1.3333 =
        // 1.3333, so the backdrop's scale becomes 6 by 3.375.
        const float ratio = (1280.f / 720.f) / (static_cast<float>(s.width) / static_cast<float>(s.height));
        const Vector3 scale = h.find("Backdrop")->transform().localScale;
        EXPECT_NEAR(scale.x, 8.f / ratio, 1e-3f) << what;
        EXPECT_NEAR(scale.z, 4.5f / ratio, 1e-3f) << what;
    }
    EXPECT_EQ(h.log().lines().size(), logged) << "a refit logs nothing";
}

// Starting narrow gives z -13 and size 7, which the test changes to -13.5 and 8. Going wide takes
// back 3 and 2, leaving -10.5 and 6 rather than the scene's own -10 and 5.
TEST_F(CameraFit, ARefitKeepsMovesAndZoomsMadeSinceTheLastFit) {
    h.world().input().setScreenSize(720, 1280);
    ASSERT_TRUE(h.loadScene("CameraFit"));
    h.step();
    engine::Camera* camera = engine::Camera::main();
    camera->transform().setPosition({2.f, 1.f, -13.5f});
    camera->orthographicSize = 8.f;
    h.world().input().setScreenSize(1280, 720);
    h.step();
    EXPECT_NEAR(camera->transform().position().x, 2.f, 1e-5f);
    EXPECT_NEAR(camera->transform().position().y, 1.f, 1e-5f);
    EXPECT_NEAR(camera->transform().position().z, -10.5f, 1e-4f) << "only the pull-back is taken back";
    EXPECT_NEAR(camera->orthographicSize, 6.f, 1e-4f) << "only the widening is taken back";
}

TEST_F(CameraFit, AFitWhoseObjectIsGoneIsNotCalled) {
    h.world().input().setScreenSize(1280, 720);
    ASSERT_TRUE(h.loadScene("CameraFit"));
    h.step();
    h.world().destroy(*h.find("Second Camera"));
    h.world().destroy(*h.find("Backdrop"));
    // A frame runs between destroying the objects and resizing, so the refit comes after they are
    // gone. The main camera's fit must still work.
    h.step();
    h.world().input().setScreenSize(720, 1280);
    h.step();
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 7.f, 1e-4f);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

TEST_F(CameraFit, DemoStretchesTheBackdropAgainstTheReferenceShape) {
    struct Case {
        int width, height;
        float x, z;
    };
    // 1.7778 / 0.5625 is about 3.16, so the portrait backdrop shrinks to about 2.53 by 1.42.
    // 1920x1080 has the reference shape and keeps 8 by 4.5.
    const float portrait = (1280.f / 720.f) / (720.f / 1280.f);
    const Case cases[] = {
        {1280, 720, 8.f, 4.5f}, {1920, 1080, 8.f, 4.5f}, {720, 1280, 8.f / portrait, 4.5f / portrait}};
    for (const Case& c : cases) {
        Harness fresh;
        kit_test::addFixture(fresh, "CameraFit", "camera_fit/camera_fit.json");
        fresh.world().input().setScreenSize(c.width, c.height);
        ASSERT_TRUE(fresh.loadScene("CameraFit"));
        fresh.step();
        const Vector3 s = fresh.find("Backdrop")->transform().localScale;
        EXPECT_NEAR(s.x, c.x, 1e-4f) << c.width;
        EXPECT_EQ(s.y, 1.f) << c.width;
        EXPECT_NEAR(s.z, c.z, 1e-4f) << c.width;
        EXPECT_TRUE(fresh.log().contains(std::to_string(c.width))) << "the screen width is logged";
        // The camera reports sixteen by nine even on the portrait screen, although the backdrop is
        // scaled by the screen's real shape.
        EXPECT_NEAR(engine::Camera::main()->aspect(), 1.7777778f, 1e-6f) << c.width;
    }
}

TEST_F(CameraFit, FitToScreenForcesSixteenByNine) {
    // This screen is 4:3, so an aspect of 1.7778 cannot come from the screen itself.
    h.world().input().setScreenSize(1024, 768);
    h.addScene("Fit", R"({"scene": "Fit", "objects": [
        {"id": 1, "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "Class8.FitToScreen"}]}]})");
    ASSERT_TRUE(h.loadScene("Fit"));
    EXPECT_NEAR(engine::Camera::main()->aspect(), 1.7777778f, 1e-6f);
}

TEST_F(CameraFit, FollowersTrailAtTheirStartingDistanceWithALag) {
    h.frameTime = 0.02f;  // one physics step a frame
    ASSERT_TRUE(h.loadScene("Followers"));
    h.step();
    of("Ball").setPosition({10.f, 5.f, 0.f});
    const int frames = 10;
    h.step(frames);
    // The gap closes by lerpRate x frame time each step: (1 - 0.1)^10 of it is left.
    const float left = 10.f * std::pow(0.9f, static_cast<float>(frames));
    EXPECT_NEAR(of("Smooth").position().x, 10.f - left, 1e-3f);
    EXPECT_NEAR(of("Physical").position().x, 10.f - left, 1e-3f);
    // Long enough for the remaining gap to vanish within the tolerance.
    h.step(400);
    EXPECT_NEAR(of("Smooth").position().x, 10.f, 1e-3f);
    EXPECT_NEAR(of("Smooth").position().z, -4.f, 1e-4f) << "the starting distance is kept";
    EXPECT_NEAR(of("Physical").position().z, -6.f, 1e-4f);
}

// Four frames of 0.005 make one physics step of 0.02. Physical therefore closes a tenth of the gap
// once, reaching 1, while Smooth closes 0.025 of it in each of four frames, reaching about 0.963.
TEST_F(CameraFit, CFollowMovesOnlyInPhysicsSteps) {
    h.frameTime = 0.005f;  // a physics step every fourth frame
    ASSERT_TRUE(h.loadScene("Followers"));
    h.step();
    of("Ball").setPosition({10.f, 5.f, 0.f});
    h.step(4);
    EXPECT_NEAR(of("Physical").position().x, 1.f, 1e-3f) << "one step of 5 x 0.02";
    EXPECT_NEAR(of("Smooth").position().x, 10.f - 10.f * std::pow(1.f - 0.025f, 4.f), 1e-3f);
}

TEST_F(CameraFit, MotionlearnKeepsTheCameraHeightWithinItsRangeAndReleasesTheTarget) {
    ASSERT_TRUE(h.loadScene("Followers"));
    struct Case {
        float targetY, cameraY;
    };
    // The expected height is the target's plus 2, held between -1 and 19: 5 gives 7, 30 stops at
    // 19 and -8 stops at -1. 17 lands exactly on the upper limit.
    for (const Case& c : {Case{30.f, 19.f}, Case{-8.f, -1.f}, Case{5.f, 7.f}, Case{17.f, 19.f}}) {
        of("Ball").setPosition({1.f, c.targetY, 0.f});
        h.step();
        const Vector3 p = engine::Camera::main()->transform().position();
        EXPECT_EQ(p.y, c.cameraY) << c.targetY;
        EXPECT_EQ(p.x, 1.f);
        EXPECT_EQ(p.z, -10.f);
    }
    // The body is kinematic until onClick releases it; only then does the ball fall over the
    // following frames.
    auto* body = h.find("Ball")->getComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic);
    h.find("Tracker")->getComponent<Class9::Motionlearn>()->onClick();
    EXPECT_FALSE(body->isKinematic);
    const float before = of("Ball").position().y;
    h.step(30);
    EXPECT_LT(of("Ball").position().y, before) << "it falls";

    // Clicking this one must log an error that mentions the Rigidbody.
    h.find("Loose")->getComponent<Class9::Motionlearn>()->onClick();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Rigidbody"));
}

}  // namespace
