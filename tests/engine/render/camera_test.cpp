/*
 * Checks how a camera maps points between screen, viewport and world space in both projections,
 * and which camera counts as the main one. The fixture fixes the screen at 1280 by 720, so
 * expected pixels can be written as plain numbers. Most tests build cameras straight in the
 * harness world and compare each mapping with its inverse, with the drawing matrices or with
 * hand-worked edges. The last test loads a scene from JSON and switches cameras off one by one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/registry.h"
#include "engine/math/vector4.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "tests/engine/math/near.h"

using engine::Camera;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Harness;
using engine::testing_near::near;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The registry comes from a free function and not from the harness, and this runs before
        // each test, so registration may be repeated within one process.
        engine::registerRenderComponents(engine::registry());
        h.world().input().setScreenSize(1280, 720);
    }

    // The world owns the camera; the reference is good only until its object is destroyed, which
    // the looping tests do at the end of each pass.
    Camera& makeCamera(bool ortho) {
        auto& o = h.world().createObject("Cam");
        // With an offset and a turn about all three axes, a mapping that drops the translation or
        // swaps axes cannot pass by symmetry.
        o.transform().localPosition = {1.f, 2.f, -10.f};
        o.transform().localRotation = Quaternion::euler(10.f, 25.f, 5.f);
        auto* c = o.addComponent<Camera>();
        c->orthographic = ortho;
        return *c;
    }

    Harness h;
};

struct ScreenCase {
    // x and y are pixels counted from the bottom left corner, depth is in world units.
    float x, y, depth;
};

const ScreenCase kScreenCases[] = {
    {640.f, 360.f, 1.f},   {0.f, 0.f, 0.3f},      {1280.f, 720.f, 10.f},
    {100.f, 600.f, 250.f}, {1000.f, 50.f, 999.f}, {-200.f, 900.f, 4.f},  // off screen still maps back
};

TEST_F(CameraTest, ScreenToWorldAndBackInBothProjections) {
    for (bool ortho : {false, true}) {
        Camera& cam = makeCamera(ortho);
        for (const auto& c : kScreenCases) {
            SCOPED_TRACE(std::string(ortho ? "ortho " : "perspective ") + std::to_string(c.x) + "," +
                         std::to_string(c.y) + " at " + std::to_string(c.depth));
            Vector3 screen{c.x, c.y, c.depth};
            Vector3 world = cam.screenToWorldPoint(screen);
            // The depth is the distance along the camera's forward.
            Vector3 offset = world - cam.transform().position();
            // The tolerance grows with the distance: 0.25 at depth 250, but only 0.0003 at depth
            // 0.3.
            EXPECT_NEAR(Vector3::dot(offset, cam.transform().forward()), c.depth, 1e-3f * c.depth);
            EXPECT_TRUE(near(cam.worldToScreenPoint(world), screen, 2e-2f));
            // The OpenGL matrices the window draws with put the point at the same place.
            engine::Vector4 clip = cam.projectionMatrix() * cam.worldToCameraMatrix() *
                                   engine::Vector4(world.x, world.y, world.z, 1.f);
            Vector3 viewport = cam.worldToViewportPoint(world);
            // Dividing by w applies the perspective, and the scale and offset turn the clip range
            // -1 to 1 into the viewport range 0 to 1, so a clip x of 0 lands on 0.5. Depth is left
            // out, as viewport z is a distance and not a clip depth.
            EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
            EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        }
        // This must come last in the pass, because cam dangles afterwards.
        h.world().destroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, ViewEdgesFollowFieldOfViewOrSizeAndAspect) {
    auto& o = h.world().createObject("Cam");
    auto* cam = o.addComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.f / 720.f);
    // The default vertical field of view is 60 degrees, so half of it spans 10 * tan(30) = 5.77
    // units at depth 10, and that height meets the top pixel row, 720.
    float halfH = 10.f * std::tan(30.f * 0.017453292f);
    EXPECT_TRUE(near(cam->worldToScreenPoint({0.f, halfH, 10.f}), {640.f, 720.f, 10.f}, 1e-2f));
    EXPECT_TRUE(
        near(cam->worldToScreenPoint({-halfH * cam->aspect(), 0.f, 10.f}), {0.f, 360.f, 10.f}, 1e-2f));
    cam->orthographic = true;
    // The default orthographic size of 5 is half the view's height, whatever the depth. The half
    // width is 5 * 1.78 = 8.89.
    EXPECT_TRUE(near(cam->worldToScreenPoint({5.f * cam->aspect(), -5.f, 3.f}), {1280.f, 0.f, 3.f}, 1e-2f));
    // A set aspect overrides the screen's: with 1 the half width is 5, so x = 5 is the right edge.
    // Until resetAspect the camera would not follow the new screen size below.
    cam->setAspect(1.f);
    EXPECT_TRUE(near(cam->worldToViewportPoint({5.f, 0.f, 3.f}), {1.f, 0.5f, 3.f}));
    cam->resetAspect();

    h.world().input().setScreenSize(800, 600);
    EXPECT_EQ(cam->pixelWidth(), 800);
    EXPECT_EQ(cam->pixelHeight(), 600);
    // The rect takes the right half of the screen: 800 * 0.5 = 400 pixels wide, starting at pixel
    // 400. Pixel 600 is then (600 - 400) / 400 = 0.5 across.
    cam->rect = {0.5f, 0.f, 0.5f, 1.f};
    EXPECT_EQ(cam->pixelWidth(), 400);
    EXPECT_FLOAT_EQ(cam->aspect(), 400.f / 600.f);
    EXPECT_TRUE(near(cam->viewportToScreenPoint({0.f, 0.f, 1.f}), {400.f, 0.f, 1.f}));
    EXPECT_TRUE(near(cam->screenToViewportPoint({600.f, 300.f, 2.f}), {0.5f, 0.5f, 2.f}));
}

TEST_F(CameraTest, RayThroughTheCentreIsForwardFromTheNearPlane) {
    for (bool ortho : {false, true}) {
        Camera& cam = makeCamera(ortho);
        SCOPED_TRACE(ortho ? "ortho" : "perspective");
        engine::Ray ray = cam.screenPointToRay({640.f, 360.f, 0.f});
        EXPECT_TRUE(near(ray.direction, cam.transform().forward()));
        // The default near plane lies 0.3 in front of the eye, and rays start there in both
        // projections.
        EXPECT_TRUE(near(ray.origin, cam.transform().position() + cam.transform().forward() * 0.3f, 1e-4f));
        // Off centre: perspective rays fan out from the eye, orthographic ones stay parallel.
        engine::Ray corner = cam.viewportPointToRay({0.f, 1.f, 0.f});
        Vector3 far = cam.viewportToWorldPoint({0.f, 1.f, 50.f});
        // Walking the distance to a point at depth 50 lands on it only if the ray passes through
        // it and its direction has unit length.
        EXPECT_TRUE(near(corner.getPoint(Vector3::distance(corner.origin, far)), far, 1e-3f));
        if (ortho) {
            EXPECT_TRUE(near(corner.direction, cam.transform().forward()));
        }
        h.world().destroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, WorldToViewportOfPointsAheadAndBehind) {
    Camera& cam = makeCamera(false);
    const auto& t = cam.transform();
    EXPECT_TRUE(near(cam.worldToViewportPoint(t.position() + t.forward() * 7.f), {0.5f, 0.5f, 7.f}, 1e-4f));
    // At depth 5 the half width is 5 * 0.577 * 1.78 = 5.13, so 2 units to the right gives about
    // 0.5 + 0.5 * 2 / 5.13 = 0.69.
    EXPECT_LT(cam.worldToViewportPoint(t.position() + t.right() * 2.f + t.forward() * 5.f).x, 1.f);
    EXPECT_GT(cam.worldToViewportPoint(t.position() + t.right() * 2.f + t.forward() * 5.f).x, 0.5f);
    // Behind the camera the depth is negative, so callers can tell.
    EXPECT_LT(cam.worldToViewportPoint(t.position() - t.forward() * 5.f).z, 0.f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    h.addScene("Cams", R"({"scene": "Cams", "objects": [
      {"id": 1, "name": "Off", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
      {"id": 2, "name": "Hidden", "tag": "MainCamera", "active": false, "components": [{"type": "Camera"}]},
      {"id": 3, "name": "Untagged", "components": [{"type": "Camera", "fields": {"depth": -1}}]},
      {"id": 4, "name": "Main", "tag": "MainCamera",
       "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3,
                       "clearFlags": "SolidColor", "backgroundColor": "#102030",
                       "rect": [0, 0, 1, 0.5]}}]},
      {"id": 5, "name": "Second", "tag": "MainCamera", "components": [{"type": "Camera"}]}
    ]})");
    ASSERT_TRUE(h.loadScene("Cams"));
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name, "Main");
    EXPECT_TRUE(main->orthographic);
    EXPECT_FLOAT_EQ(main->orthographicSize, 3.f);
    EXPECT_EQ(main->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(main->rect.height, 0.5f);

    std::vector<std::string> names;
    for (Camera* c : Camera::allCameras()) names.push_back(c->gameObject().name);
    // The disabled camera and the one on an inactive object are left out; a missing tag does not
    // matter here.
    EXPECT_EQ(names, (std::vector<std::string>{"Untagged", "Main", "Second"}));

    // Both switches take effect at once, with no step of the world between them.
    main->setEnabled(false);
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject().name, "Second");
    h.find("Second")->setActive(false);
    // The untagged camera is still enabled, but main does not fall back to it.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
