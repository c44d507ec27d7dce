/*
 * Drives the loading spinner through a headless harness and reads its rotation back as a signed
 * angle about z. The first test loads a spinner from scene text at two frame times, which also
 * covers the registered type name and field. The second adds the four grades' components directly
 * to bare objects and steps them together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"
#include "play/loading/load_rot.h"
#include "play/loading/register_loading.h"

namespace {

// The angle about z, in (-180, 180].
float zAngle(const engine::Transform& t) {
    // std::fmod keeps the sign of its first argument, so the result lies strictly between -360 and
    // 360 and one correction is enough. A stored 330 reads as -30.
    float z = std::fmod(t.localEulerAngles().z, 360.f);
    if (z > 180.f) z -= 360.f;
    if (z <= -180.f) z += 360.f;
    return z;
}

// The spinner's step is per frame: the same turn per frame at 30 and at 60 frames per second,
// so twice the turn per second at 60.
TEST(LoadRot, TurnsByMinusItsSpeedAboutZEveryFrame) {
    registerLoadingComponents(engine::registry());
    for (float frameTime : {1.f / 30.f, 1.f / 60.f}) {
        SCOPED_TRACE(frameTime);
        engine::testing::Harness h;
        h.frameTime = frameTime;
        h.addScene("Spin", R"({"scene": "Spin", "objects": [{"name": "Spinner",
            "transform": {"rotation": [10, 0, 0]},
            "components": [{"type": "Class9.LoadRot", "fields": {"rot_speed": 3}}]}]})");
        ASSERT_TRUE(h.loadScene("Spin"));
        engine::GameObject* spinner = h.find("Spinner");
        ASSERT_NE(spinner, nullptr);
        // Ten frames at 3 degrees give -30 at both frame times. A speed per second would give only
        // -1 at 30 frames per second.
        h.step(10);
        EXPECT_NEAR(zAngle(spinner->transform()), -30.f, 1e-3f);
        // About its own axis: the tilt about x stays.
        EXPECT_NEAR(spinner->transform().localEulerAngles().x, 10.f, 1e-3f);
    }
}

TEST(LoadRot, EveryGradeSpinsTheSameWay) {
    registerLoadingComponents(engine::registry());
    engine::testing::Harness h;
    auto& a = h.world().createObject("A");
    auto& b = h.world().createObject("B");
    auto& c = h.world().createObject("C");
    auto& d = h.world().createObject("D");
    a.addComponent<Class6::LoadRot>()->rot_speed = 2;
    b.addComponent<Class7::LoadRot>()->rot_speed = 2;
    c.addComponent<Class8::LoadRot>()->rot_speed = 2;
    // The negative speed checks that the sign carries through: five frames give +10 here and -10
    // for the others.
    d.addComponent<Class9::LoadRot>()->rot_speed = -2;
    h.step(5);
    EXPECT_NEAR(zAngle(a.transform()), -10.f, 1e-3f);
    EXPECT_NEAR(zAngle(b.transform()), -10.f, 1e-3f);
    EXPECT_NEAR(zAngle(c.transform()), -10.f, 1e-3f);
    EXPECT_NEAR(zAngle(d.transform()), 10.f, 1e-3f);
}

}  // namespace
