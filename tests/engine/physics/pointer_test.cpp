#include "engine/render/camera.h"
#include "physics_fixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A camera at z = -10 looking along +z at a unit box at the origin; the screen centre is on the box.
class Pointer : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        h.world().input().setScreenSize(1280, 720);
        GameObject& cam = h.world().createObject("Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0.f, 0.f, -10.f});
        cam.addComponent<engine::Camera>();
        target = &box("Target", {0.f, 0.f, 0.f});
        record(*target);
        h.step();
    }
    void frame(Vector2 pos, bool held) {
        h.world().input().mouseMove(pos);
        h.world().input().mouseButton(0, held);
        calls.clear();
        h.step();
    }
    using Calls = std::vector<std::string>;
    const Vector2 on{640.f, 360.f};
    const Vector2 off{10.f, 10.f};
    GameObject* target = nullptr;
};

TEST_F(Pointer, PressDragReleaseGoToThePressedObject) {
    frame(on, false);
    EXPECT_EQ(calls, (Calls{"Target.enter", "Target.over"}));
    frame(on, true);
    EXPECT_EQ(calls, (Calls{"Target.over", "Target.down"}));
    frame(on, true);
    EXPECT_EQ(calls, (Calls{"Target.over", "Target.drag"}));
    // Dragged off: still the pressed object's drag; released elsewhere: up without click.
    frame(off, true);
    EXPECT_EQ(calls, (Calls{"Target.exit", "Target.drag"}));
    frame(off, false);
    EXPECT_EQ(calls, (Calls{"Target.up"}));
    frame(off, false);
    EXPECT_TRUE(calls.empty());

    // Released over the same collider: up, then the click.
    frame(on, false);
    frame(on, true);
    frame(on, false);
    EXPECT_EQ(calls, (Calls{"Target.over", "Target.up", "Target.click"}));
}

TEST_F(Pointer, TouchDrivesItAndAPressedObjectGoneGetsNoUp) {
    GameObject& other = box("Other", {0.f, 0.f, -5.f});
    other.transform().setPosition({3.f, 0.f, 0.f});
    h.world().input().touchBegin(0, on);
    calls.clear();
    h.step();
    EXPECT_EQ(calls, (Calls{"Target.enter", "Target.over", "Target.down"}));
    h.world().destroy(*target);
    h.step();
    h.world().input().touchEnd(0, on);
    calls.clear();
    h.step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Pointer, OnlyEnabledBehavioursHearAndNearestColliderWins) {
    GameObject& front = box("Front", {0.f, 0.f, -3.f});
    Recorder& quiet = record(front);
    record(front);
    quiet.setEnabled(false);
    h.step();
    frame(on, false);
    EXPECT_EQ(calls, (Calls{"Front.enter", "Front.over"}));
    // No main camera: whatever was hovered is left.
    h.find("Camera")->tag = "Untagged";
    frame(on, false);
    EXPECT_EQ(calls, (Calls{"Front.exit"}));
}

}  // namespace
