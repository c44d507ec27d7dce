/*
 * Tests the ray helpers that find what lies under the pointer or below an object. The tests press
 * at the screen position of a named object, step one frame so that the press counts as input, and
 * then ask for a hit. They cover the query's filters and reach, the moment at which it casts, the
 * search for a component, the ray below an object and a scene without a main camera.
 */
#include "kit/pointer/pointer_ray.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "tests/kit/kit_fixture.h"

using engine::LogLevel;
using kit::PointerMoment;
using kit::PointerQuery;

namespace {

struct Marker : engine::Behaviour {
    static void declare(engine::TypeBuilder<Marker>&) {}
};
// Left unregistered, so no object in the scene has one and a search for it must come back null.
struct Absent : engine::Behaviour {};

class PointerRayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        engine::registry().add<Marker>("Test.Marker");
        kit_test::addFixture(h, "Pointer", "pointer/pointer.json");
        kit_test::addFixture(h, "NoCamera", "pointer/no_camera.json");
    }
    void load(const std::string& scene) {
        ASSERT_TRUE(h.loadScene(scene));
        h.step();
    }
    // Projects through the main camera, so a scene with one must be loaded. The camera-less test
    // uses fixed screen points instead.
    engine::Vector2 screenOf(const std::string& name) {
        engine::GameObject* o = h.find(name);
        EXPECT_NE(o, nullptr) << name;
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(o->transform().position());
        return {s.x, s.y};
    }
    // The query's result on the frame the pointer goes down at `name`, and while it is held.
    std::string downAt(const std::string& name, const PointerQuery& q) {
        // The pointer is still down on return, so the caller has to lift it before the next press.
        // "-" stands for no hit.
        h.touchDown(0, screenOf(name));
        h.step();
        auto hit = kit::pointerRay(q);
        return hit ? hit->gameObject->name : "-";
    }
    engine::testing::Harness h;
};

TEST_F(PointerRayTest, NearestHitPassingTheFilter) {
    load("Pointer");
    struct Case {
        PointerQuery query;
        const char* expected;
    };
    // Glass lies in front of Piece on the same ray. A tag or name filter looks past it to Piece,
    // while nearestOnly tests just the first hit, so Glass fails the tag and nothing is returned.
    PointerQuery any;
    PointerQuery player;
    player.tag = "Player";
    PointerQuery byName;
    byName.name = "Piece";
    PointerQuery blocked = player;
    blocked.nearestOnly = true;
    PointerQuery tooShort = player;
    tooShort.maxDistance = 9.f;  // the piece's face is 11.5 away
    const Case cases[] = {
        {any, "Glass"}, {player, "Piece"}, {byName, "Piece"}, {blocked, "-"}, {tooShort, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(downAt("Piece", c.query), c.expected);
        // Needed between cases: a query casts by default on the frame the pointer goes down, so a
        // finger that stayed down would give the next case no hit.
        h.touchUp(0, screenOf("Piece"));
        h.step(2);
    }
}

TEST_F(PointerRayTest, CastsOnlyAtItsMoment) {
    load("Pointer");
    // "down" keeps the default moment. The press frame counts as both down and held, the next one
    // as held only, and the release frame as up but no longer held.
    PointerQuery down, up, held;
    up.moment = PointerMoment::Up;
    held.moment = PointerMoment::Held;
    const engine::Vector2 at = screenOf("Piece");
    h.touchDown(0, at);
    h.step();
    EXPECT_TRUE(kit::pointerRay(down));
    EXPECT_TRUE(kit::pointerRay(held));
    EXPECT_FALSE(kit::pointerRay(up));
    h.step();
    EXPECT_FALSE(kit::pointerRay(down));
    EXPECT_TRUE(kit::pointerRay(held));
    h.touchUp(0, at);
    h.step();
    EXPECT_TRUE(kit::pointerRay(up));
    EXPECT_FALSE(kit::pointerRay(held));
}

TEST_F(PointerRayTest, ComponentOnTheHitObjectOrAnAncestor) {
    load("Pointer");
    h.touchDown(0, screenOf("Holder"));
    h.step();
    Marker* m = kit::pointerHit<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name, "Holder");
    EXPECT_EQ(kit::pointerHit<Absent>(), nullptr);
}

TEST_F(PointerRayTest, RayBelowSkipsTheObjectsOwnColliders) {
    load("Pointer");
    auto hit = kit::rayBelow(*h.find("Dropper"), 10.f);
    // The first hit reported is the table, not the dropper's own collider. With a reach of 1 the
    // ray ends before the table.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Table");
    EXPECT_FALSE(kit::rayBelow(*h.find("Dropper"), 1.f));
    // Turned upside down, its down axis points away from the table.
    h.find("Dropper")->transform().setRotation(engine::Quaternion::euler(180.f, 0.f, 0.f));
    h.step();
    EXPECT_FALSE(kit::rayBelow(*h.find("Dropper"), 10.f));
}

TEST_F(PointerRayTest, NoMainCameraGivesNoHitAndOneWarningPerScene) {
    load("NoCamera");
    h.log().clear();
    // Three presses in one loaded scene give a single warning.
    for (int i = 0; i < 3; ++i) {
        h.touchDown(0, {10, 10});
        h.step();
        EXPECT_FALSE(kit::pointerRay());
        h.touchUp(0, {10, 10});
        h.step();
    }
    EXPECT_EQ(h.log().count(LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "\"NoCamera\" has no main camera"));
    // Loading the same scene again allows one more warning. The log was not cleared in between, so
    // the total is 2.
    load("NoCamera");
    h.touchDown(0, {10, 10});
    h.step();
    EXPECT_FALSE(kit::pointerRay());
    EXPECT_EQ(h.log().count(LogLevel::Warning), 2u);
}

}  // namespace
