/*
 * Rigid bodies are checked by building small scenes in code or from JSON, advancing time through a
 * Harness, and comparing positions, velocities, ray hits and log lines with values worked out by
 * hand. The fixture supplies the shared harness h, the physics() access and the box and body
 * helpers. Many changes to fields and transforms take effect only as steps run, so tests step
 * between a change and its check. The table-driven tests create a fresh Harness per case, so no
 * body or log line carries over.
 */
#include <cmath>
#include <limits>
#include <string>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {

class Bodies : public PhysicsTest {};

struct RestCase {
    const char* name;
    const char* collider;  // the falling object's collider component
    float scale;
    float restY;  // floor top (0.5) plus half the height
};

TEST_F(Bodies, FallingBodyComesToRestOnBox) {
    // Scale counts towards the height: the cube at scale 2 is 2 tall and rests at 0.5 + 1 = 1.5.
    // The capsule's height of 1.6 includes its round ends, giving 0.5 + 0.8 = 1.3.
    const RestCase cases[] = {
        {"unit box", R"({"type": "BoxCollider"})", 1.f, 1.0f},
        {"flat box", R"({"type": "BoxCollider", "fields": {"size": [2, 0.4, 2]}})", 1.f, 0.7f},
        {"scaled box", R"({"type": "BoxCollider"})", 2.f, 1.5f},
        {"sphere", R"({"type": "SphereCollider", "fields": {"radius": 0.25}})", 1.f, 0.75f},
        {"upright capsule", R"({"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.6}})", 1.f,
         1.3f},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        // One number serves all three axes, so the sphere and capsule are scaled evenly. to_string
        // gives text like "2.000000", which is valid JSON.
        std::string s = std::to_string(c.scale);
        local.addScene("Fall", std::string(R"({"scene": "Fall", "objects": [
            {"id": 1, "name": "Floor", "transform": {"position": [0, 0, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
            {"id": 2, "name": "Falling", "transform": {"position": [0, 3, 0], "scale": [)") +
                                   s + "," + s + "," + s + R"(]},
             "components": [)" + c.collider +
                                   R"(, {"type": "Rigidbody", "fields": {"mass": 2}}]}]})");
        ASSERT_TRUE(local.loadScene("Fall"));
        // The fall of about 2 units takes roughly 0.64 s, so 4 s leaves ample time for the body to
        // settle before its speed is checked.
        local.advance(4.f);
        GameObject* falling = local.find("Falling");
        ASSERT_NE(falling, nullptr);
        EXPECT_NEAR(falling->transform().position().y, c.restY, 0.02f);
        EXPECT_NEAR(falling->transform().position().x, 0.f, 0.01f);
        EXPECT_LT(falling->getComponent<Rigidbody>()->velocity().magnitude(), 0.05f);
        EXPECT_EQ(local.log().count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(Bodies, ChildCollidersFormOneBodyWithTheirParent) {
    GameObject& parent = h.world().createObject("Cart");
    parent.transform().setPosition({0.f, 3.f, 0.f});
    // The test gives the cart a body but no collider of its own. It can land only if the wheel's
    // box acts as part of that body.
    body(parent);
    GameObject& wheel = h.world().createObject("Wheel");
    wheel.setParent(&parent);
    wheel.transform().localPosition = {0.f, -1.f, 0.f};
    wheel.addComponent<engine::BoxCollider>();
    box("Floor", {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f});
    h.advance(4.f);
    // The wheel's box (half height 0.5) rests on the floor top at 0.5.
    EXPECT_NEAR(wheel.transform().position().y, 1.f, 0.02f);
    // The wheel hangs 1 below the cart, so the cart stops at 1 + 1 = 2.
    EXPECT_NEAR(parent.transform().position().y, 2.f, 0.02f);
    EXPECT_EQ(wheel.getComponent<engine::BoxCollider>()->attachedRigidbody(),
              parent.getComponent<Rigidbody>());
}

TEST_F(Bodies, ManyCollidersDownALongChainJoinTheNearestBody) {
    // A kinematic cart at the top of a long chain of objects; its last link holds many boxes, a
    // link half way down carries a body of its own, and a branch beside the cart holds boxes under
    // no body at all.
    constexpr int kLinks = 300;
    constexpr int kBoxes = 2000;
    GameObject& cart = h.world().createObject("Cart");
    cart.transform().setPosition({0.f, 3.f, 0.f});
    Rigidbody& cartBody = body(cart, true);
    GameObject* link = &cart;
    GameObject* middle = nullptr;
    for (int i = 0; i < kLinks; ++i) {
        GameObject& next = h.world().createObject("Link" + std::to_string(i));
        next.setParent(link);
        link = &next;
        // This picks the link made at i = 150. Links 151 to 299 hang below it, so for the last one
        // this body is nearer than the cart's.
        if (i == kLinks / 2) middle = link;
    }
    // Moving this link carries the links under it to x = 20, away from the kinematic cart and
    // above the floor made there.
    middle->transform().setPosition({20.f, 3.f, 0.f});
    Rigidbody& middleBody = body(*middle);
    for (int i = 0; i < kBoxes; ++i) link->addComponent<engine::BoxCollider>();
    GameObject& side = h.world().createObject("Side");
    side.transform().setPosition({-20.f, 3.f, 0.f});
    for (int i = 0; i < 3; ++i) side.addComponent<engine::BoxCollider>();
    GameObject& sideChild = h.world().createObject("SideChild");
    sideChild.setParent(&side);
    sideChild.addComponent<engine::BoxCollider>();
    auto& cartBox = *cart.addComponent<engine::BoxCollider>();
    box("Floor", {20.f, 0.f, 0.f}, {10.f, 1.f, 10.f});
    h.advance(2.f);

    // Null covers two cases: the collider has no entry in the simulation, or its entry belongs to
    // no body. The checks on the side branch accept either.
    auto attachedTo = [&](const engine::Collider& c) {
        const engine::ColliderEntry* e = physics().bullet().entryOf(c);
        return e ? e->attached : nullptr;
    };
    EXPECT_EQ(attachedTo(cartBox), &cartBody);
    size_t onMiddle = 0;
    // Each comparison adds 1 or 0, so one total checks all 2000 boxes and a failure shows how many
    // were attached elsewhere.
    for (auto* c : link->getComponents<engine::BoxCollider>()) onMiddle += attachedTo(*c) == &middleBody;
    EXPECT_EQ(onMiddle, static_cast<size_t>(kBoxes)) << "the nearest body up the chain carries them";
    for (auto* c : side.getComponents<engine::BoxCollider>()) EXPECT_EQ(attachedTo(*c), nullptr);
    EXPECT_EQ(attachedTo(*sideChild.getComponent<engine::BoxCollider>()), nullptr);

    // The heap is one body of many parts: it lands on the floor and a ray finds it.
    EXPECT_NEAR(link->transform().position().y, 1.f, 0.05f);
    auto hit = physics().raycast(engine::Ray({20.f, 10.f, 0.f}, {0.f, -1.f, 0.f}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, link);
    EXPECT_EQ(hit->rigidbody, &middleBody);
    // The boxes all sit at the link's centre, near y = 1, so the ray from above meets their top at
    // 1 + 0.5 = 1.5.
    EXPECT_NEAR(hit->point.y, 1.5f, 0.05f);

    // The middle body goes: its boxes now ride on the cart.
    middleBody.setEnabled(false);
    // The boxes are handed over while the world runs, so time must pass before the entries are
    // read again.
    h.advance(0.1f);
    size_t onCart = 0;
    for (auto* c : link->getComponents<engine::BoxCollider>()) onCart += attachedTo(*c) == &cartBody;
    EXPECT_EQ(onCart, static_cast<size_t>(kBoxes));
}

TEST_F(Bodies, KinematicFollowsItsTransformUntilSwitchedToDynamic) {
    GameObject& o = box("Lift", {0.f, 5.f, 0.f});
    Rigidbody& rb = body(o, true);
    h.advance(0.5f);
    EXPECT_FLOAT_EQ(o.transform().position().y, 5.f);
    o.transform().setPosition({1.f, 6.f, 0.f});
    // A kinematic body takes its pose from the transform. The steps let the new position reach the
    // simulation, which rb.position() then reports.
    h.step(3);
    EXPECT_FLOAT_EQ(o.transform().position().y, 6.f);
    EXPECT_NEAR(rb.position().x, 1.f, 1e-5f);
    rb.isKinematic = false;
    // Half a second of free fall drops the body about 1.2, from 6 to about 4.8, at a speed near
    // 4.9. That is enough to pass both bounds below.
    h.advance(0.5f);
    EXPECT_LT(o.transform().position().y, 5.f);
    EXPECT_LT(rb.velocity().y, -2.f);
}

TEST_F(Bodies, ForceModesChangeVelocityAsDocumented) {
    // Force and Impulse divide by mass; Force and Acceleration also multiply by the step. So the
    // speeds are 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2, 10 / 2 = 5 and 10 unchanged.
    struct Case {
        ForceMode mode;
        float expected;  // speed along x after one 0.02 s step, 10 units on mass 2
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5.f},
                 {ForceMode::VelocityChange, 10.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::testing::Harness local;
        GameObject& o = local.world().createObject("Puck");
        o.addComponent<engine::SphereCollider>();
        auto* rb = o.addComponent<Rigidbody>();
        rb->mass = 2.f;
        // Gravity and angular drag are switched off so that the added force is what changes the
        // motion.
        rb->useGravity = false;
        rb->angularDrag = 0.f;
        local.world().time().fixedDeltaTime = 0.02f;
        // The frame time equals the fixed step, so each step() call stands for one physics step
        // and the expected speeds hold exactly once.
        local.frameTime = 0.02f;
        local.step();  // joins the simulation
        rb->addForce({10.f, 0.f, 0.f}, c.mode);
        local.step();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, 0.f, 1e-6f);
        // Continuous forces last one step only.
        local.step();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
    }
}

TEST_F(Bodies, ConstraintsAndDragShapeTheMotion) {
    GameObject& frozen = box("Frozen", {0.f, 5.f, 0.f});
    Rigidbody& f = body(frozen);
    f.constraints =
        engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
    GameObject& free = box("Free", {5.f, 5.f, 0.f});
    // This body has neither gravity nor constraints and serves as the comparison: it must keep its
    // speed while the other two are held or slowed.
    Rigidbody& plain = body(free);
    plain.useGravity = false;
    GameObject& draggy = box("Draggy", {10.f, 5.f, 0.f});
    Rigidbody& d = body(draggy);
    d.useGravity = false;
    d.drag = 5.f;
    h.step();
    f.setVelocity({1.f, 0.f, 0.f});
    // VelocityChange ignores mass, so this would set a clear spin if rotation were not frozen.
    f.addTorque({0.f, 0.f, 10.f}, ForceMode::VelocityChange);
    plain.setVelocity({1.f, 0.f, 0.f});
    d.setVelocity({1.f, 0.f, 0.f});
    h.advance(1.f);
    EXPECT_FLOAT_EQ(frozen.transform().position().y, 5.f);
    // Only Y and rotation are frozen; at speed 1 the body should still travel about 1 unit along
    // x.
    EXPECT_GT(frozen.transform().position().x, 0.9f);
    EXPECT_NEAR(f.angularVelocity().magnitude(), 0.f, 1e-6f);
    EXPECT_NEAR(plain.velocity().x, 1.f, 1e-4f);
    // v / (1 + 5 * 0.02) per step over about 50 steps.
    EXPECT_NEAR(d.velocity().x, std::pow(1.f / 1.1f, 50.f), 0.01f);
}

TEST_F(Bodies, NonFiniteValuesAreRefusedWithAnError) {
    GameObject& o = box("Ball", {0.f, 5.f, 0.f});
    Rigidbody& rb = body(o);
    rb.useGravity = false;
    h.step();
    rb.setVelocity({1.f, 0.f, 0.f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each of these four calls carries one NaN or infinity and must log exactly one error. The
    // velocity of 1 set before them must survive, which shows that a refused value leaves the old
    // state in place.
    rb.setVelocity({nan, 0.f, 0.f});
    rb.addForce({0.f, inf, 0.f});
    rb.addTorque({nan, 0.f, 0.f}, ForceMode::Impulse);
    rb.setPosition({0.f, nan, 0.f});
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 4u);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-5f);

    // A transform set to garbage is not taken into the simulation.
    h.log().clear();
    GameObject& other = box("Other", {3.f, 5.f, 0.f});
    Rigidbody& orb = body(other);
    h.step();
    // Unlike the setters above, this writes the transform directly, so the bad value can be
    // noticed only when a step reads it.
    other.transform().setPosition({inf, 0.f, 0.f});
    h.step(5);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "not finite"));
    EXPECT_TRUE(std::isfinite(orb.position().x));
    EXPECT_TRUE(std::isfinite(o.transform().position().x));
    // The first ball still has its speed of 1 along x, so it must have kept drifting: one bad
    // object does not stop the others.
    EXPECT_GT(o.transform().position().x, 0.f);
}

TEST_F(Bodies, BodiesFallingPastTheLimitAreLeftThere) {
    GameObject& o = box("Lost", {0.f, 0.f, 0.f});
    Rigidbody& rb = body(o);
    // Falling 20 units takes about 2 s and ends near 20 units per second, or about 0.4 per 0.02 s
    // step. The body is therefore caught a little past the limit, well above -25.
    physics().fallLimit = -20.f;
    h.advance(5.f);
    float y = o.transform().position().y;
    EXPECT_LT(y, -20.f);
    EXPECT_GT(y, -25.f);
    // The position must be exactly the same after another second, since a body past the limit no
    // longer moves.
    h.advance(1.f);
    EXPECT_FLOAT_EQ(o.transform().position().y, y);
    EXPECT_FLOAT_EQ(rb.velocity().magnitude(), 0.f);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "fell below"));
    // Put back by code, it simulates again.
    o.transform().setPosition({0.f, 0.f, 0.f});
    // Half a second is enough to fall about 1.2 from the origin, so passing -0.5 shows that
    // gravity acts on it again.
    h.advance(0.5f);
    EXPECT_LT(o.transform().position().y, -0.5f);
}

TEST_F(Bodies, GravityIsWorldWideAndSettable) {
    EXPECT_EQ(physics().gravity(), Vector3(0.f, -9.81f, 0.f));
    GameObject& o = box("Floater", {0.f, 0.f, 0.f});
    Rigidbody& rb = body(o);
    physics().setGravity({0.f, 2.f, 0.f});
    h.advance(1.f);
    // With an upward pull of 2, one second lifts the body by about 0.5 * 2 * 1 = 1, twice the
    // bound.
    EXPECT_GT(o.transform().position().y, 0.5f);
    // The speed is gravity times simulated time. fixedTime is used instead of 1 s because frames
    // need not end exactly on a fixed step.
    EXPECT_NEAR(rb.velocity().y, 2.f * h.world().time().fixedTime, 0.05f);
}

}  // namespace

namespace {

TEST_F(Bodies, RestingBodiesFallAsleepAndWakeOnAForce) {
    box("Floor", {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f});
    // The crate starts touching the floor, its centre at 0.5 + 0.5 = 1, so it has no fall to
    // finish before it can sleep.
    GameObject& o = box("Crate", {0.f, 1.f, 0.f});
    Rigidbody& rb = body(o);
    EXPECT_FALSE(rb.isSleeping());
    h.advance(5.f);
    EXPECT_TRUE(rb.isSleeping());
    rb.addForce({0.f, 5.f, 0.f}, ForceMode::VelocityChange);
    // The force wakes the body at once, before any step has run.
    EXPECT_FALSE(rb.isSleeping());
    h.step(3);
    EXPECT_GT(o.transform().position().y, 1.05f);

    // Kept awake with a zero threshold.
    GameObject& awake = box("Awake", {3.f, 1.f, 0.f});
    Rigidbody& restless = body(awake);
    restless.sleepThreshold = 0.f;
    // The crate above fell asleep within the same 5 s, so a body still awake here owes it to the
    // zero threshold.
    h.advance(5.f);
    EXPECT_FALSE(restless.isSleeping());
}

TEST_F(Bodies, MassChangesRebuildTheBodyAndKeepItsMotion) {
    GameObject& o = box("Puck", {0.f, 0.f, 0.f});
    Rigidbody& rb = body(o);
    rb.useGravity = false;
    rb.angularDrag = 0.f;
    // The velocity is set before the first step, so it has to be carried into the simulation when
    // the body joins.
    rb.setVelocity({2.f, 0.f, 0.f});
    h.step(3);
    // Mass is a plain field, so the change is picked up by the steps that follow, and the speed of
    // 2 must survive it.
    rb.mass = 10.f;
    h.step(3);
    EXPECT_NEAR(rb.velocity().x, 2.f, 1e-4f);
    rb.addForce({10.f, 0.f, 0.f}, ForceMode::Impulse);
    // The impulse adds 10 / 10 = 1 to the speed of 2, which proves that the new mass is in use. It
    // shows immediately, without a step.
    EXPECT_NEAR(rb.velocity().x, 3.f, 1e-4f);
}

TEST_F(Bodies, SceneDataSetsBodiesAndMeshes) {
    h.addScene("Data", R"({"scene": "Data", "objects": [
        {"id": 1, "name": "Held", "transform": {"position": [0, 2, 0]},
         "components": [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": true}},
                        {"type": "Rigidbody", "fields": {"mass": 3, "drag": 1, "useGravity": false,
                         "isKinematic": true, "constraints": "FreezeRotation"}}]},
        {"id": 2, "name": "Ground", "components": [{"type": "MeshCollider", "fields": {
             "vertices": [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]], "triangles": [0, 1, 2, 0, 2, 3]}}]}]})");
    ASSERT_TRUE(h.loadScene("Data"));
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
    auto* rb = h.find("Held")->getComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass, 3.f);
    EXPECT_FLOAT_EQ(rb->drag, 1.f);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_EQ(rb->constraints, engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(h.find("Held")->getComponent<engine::SphereCollider>()->isTrigger);
    h.advance(0.5f);
    // The body is kinematic and has no gravity, so it must stay exactly where the scene placed it.
    EXPECT_FLOAT_EQ(h.find("Held")->transform().position().y, 2.f);
    // At x = 1, z = 1 the ray passes about 1.41 from the ball's axis, beyond its radius of 0.5, so
    // it reaches the ground at distance 5.
    auto hit = physics().raycast(engine::Ray({1.f, 5.f, 1.f}, {0.f, -1.f, 0.f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Ground");
    EXPECT_NEAR(hit->distance, 5.f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f);
    // The trigger ball is hit too.
    auto all = physics().raycastAll(engine::Ray({0.f, 5.f, 0.f}, {0.f, -1.f, 0.f}));
    ASSERT_EQ(all.size(), 2u);
    // Hits come nearest first: the ball's top at y = 2.5 is 2.5 from the origin of the ray, the
    // ground 5.
    EXPECT_EQ(all[0].gameObject->name, "Held");
}

TEST_F(Bodies, BadMeshDataIsReportedAndTakesNoPart) {
    GameObject& o = h.world().createObject("Broken");
    auto* mesh = o.addComponent<engine::MeshCollider>();
    // Index 7 points past the two vertices given. The error is looked for after the steps, and the
    // collider must then be absent from ray hits and have bounds of zero size.
    mesh->setMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 7});
    h.step(2);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "do not fit"));
    EXPECT_FALSE(physics().raycast(engine::Ray({0.2f, 1.f, 0.f}, {0.f, -1.f, 0.f})));
    EXPECT_EQ(mesh->bounds().size(), Vector3::zero());
}

}  // namespace
