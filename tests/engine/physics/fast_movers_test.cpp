/*
 * Checks that colliders moving farther in one fixed step than they are thick still meet what lies
 * between, and that huge spins are capped. The shots start at x = -5 and are moved through their
 * transform, by velocity or by a body teleport, towards a thin obstacle near x = 0. Hook calls go
 * to the fixture's `calls`, and positions and velocities show whether a body was stopped or flew
 * on. Where a test builds its own harness per case, its recorders still write to `calls`, so that
 * list is cleared for each case.
 */
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {

// Moves its object along x by `step` in every fixed step, as shots are moved.
class Pusher : public engine::Behaviour {
  public:
    // Zero until set, so a pusher does not move its object by merely being added.
    float step = 0.f;
    void fixedUpdate() override { transform().setPosition(transform().position() + Vector3(step, 0.f, 0.f)); }
};

class FastMovers : public PhysicsTest {
  protected:
    // A thin slab across the x axis at x = 0.
    GameObject& slab(const std::string& name, float x = 0.f, bool trigger = false) {
        GameObject& o = box(name, {x, 0.f, 0.f}, {0.1f, 4.f, 4.f});
        o.getComponent<engine::BoxCollider>()->isTrigger = trigger;
        record(o);
        return o;
    }
    // `bodyKind` takes the codes 0 for no body, 1 for dynamic and 2 for kinematic. Gravity is off
    // for the bodies, so a shot stays on the x axis and hits the slab squarely.
    GameObject& shot(int bodyKind, Vector3 at = {-5.f, 0.f, 0.f}) {
        GameObject& o = box("Shot", at, {0.5f, 0.5f, 0.5f});
        if (bodyKind) {
            Rigidbody& rb = body(o, bodyKind == 2);
            rb.useGravity = false;
        }
        record(o);
        return o;
    }
    // Picks the calls received by one object, in the order they came. The search is pinned to
    // position 0, so "Slab." does not match where the slab is named as the other side.
    std::vector<std::string> callsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

// One crossing: `slabBody` uses the same codes as `shotBody`, and `enter` and `exit` are the
// slab's calls in the order expected.
struct CrossCase {
    const char* name;
    int shotBody;  // 0 none, 1 dynamic, 2 kinematic
    int slabBody;
    bool trigger;
    const char* enter;
    const char* exit;
};

// A shot that crosses a slab inside one step gets the calls a slow one would have had.
TEST_F(FastMovers, AShotMovedByItsTransformMeetsWhatItCrossed) {
    const CrossCase cases[] = {
        {"kinematic through a static trigger", 2, 0, true, "Slab.triggerEnter:Shot", "Slab.triggerExit:Shot"},
        {"no body through a kinematic trigger", 0, 2, true, "Slab.triggerEnter:Shot",
         "Slab.triggerExit:Shot"},
        {"kinematic through a static wall", 2, 0, false, "Slab.collisionEnter:Shot",
         "Slab.collisionExit:Shot"},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        calls.clear();
        auto make = [&](const char* name, Vector3 at, Vector3 size, int kind, bool trigger) -> GameObject& {
            GameObject& o = local.world().createObject(name);
            o.transform().setPosition(at);
            auto* col = o.addComponent<engine::BoxCollider>();
            col->size = size;
            col->isTrigger = trigger;
            if (kind) {
                auto* rb = o.addComponent<Rigidbody>();
                rb->isKinematic = kind == 2;
                rb->useGravity = false;
            }
            o.addComponent<Recorder>()->out = &calls;
            return o;
        };
        make("Slab", {0.f, 0.f, 0.f}, {0.1f, 4.f, 4.f}, c.slabBody, c.trigger);
        GameObject& s = make("Shot", {-5.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f}, c.shotBody, false);
        // Lets the world take in the starting pose first; the jump below is then a move from a
        // known place, not a first appearance.
        local.advance(0.1f);
        ASSERT_TRUE(calls.empty());

        // A jump of 10 units. At both ends the shot is far from the slab, so testing for overlap
        // at the end positions alone would find nothing.
        s.transform().setPosition({5.f, 0.f, 0.f});
        local.advance(0.1f);
        std::vector<std::string> slabCalls = callsOf("Slab.");
        // Exactly an enter and an exit: the shot is already past the slab, so there is no stay
        // between them.
        ASSERT_EQ(slabCalls.size(), 2u);
        EXPECT_EQ(slabCalls[0], c.enter);
        EXPECT_EQ(slabCalls[1], c.exit);
        std::string shotEnter = c.trigger ? "Shot.triggerEnter:Slab" : "Shot.collisionEnter:Slab";
        EXPECT_EQ(count(shotEnter), 1u);
    }
}

TEST_F(FastMovers, ShotsPushedEveryStepHitTheFirstThingOnly) {
    slab("Near", 0.f, true);
    slab("Far", 1.f, true);
    GameObject& s = shot(2);
    h.advance(0.05f);
    // 8 units a step against a 0.5 box: both slabs lie inside one step's move.
    s.addComponent<Pusher>()->step = 8.f;
    // The first push takes the shot from -5 to 3, across the slabs at 0 and 1. Later pushes only
    // carry it farther away, so the far slab gets no second chance.
    h.advance(0.05f);
    EXPECT_EQ(count("Near.triggerEnter:Shot"), 1u);
    EXPECT_EQ(count("Shot.triggerEnter:Near"), 1u);
    EXPECT_EQ(count("Far.triggerEnter:Shot"), 0u) << "only the first collider crossed";
    EXPECT_EQ(count("Near.triggerExit:Shot"), 1u);
}

TEST_F(FastMovers, ADynamicBodyStopsAtAThinWallInsteadOfPassingIt) {
    // Both shapes must stop the shot: a box with some thickness, and a mesh quad that has none.
    for (bool mesh : {false, true}) {
        SCOPED_TRACE(mesh ? "mesh wall" : "box wall");
        engine::testing::Harness local;
        calls.clear();
        GameObject& wall = local.world().createObject("Wall");
        if (mesh) {
            // One upright quad at x = 0, seen from -x.
            wall.addComponent<engine::MeshCollider>()->setMesh(
                {{0.f, -2.f, -2.f}, {0.f, 2.f, -2.f}, {0.f, 2.f, 2.f}, {0.f, -2.f, 2.f}}, {0, 1, 2, 0, 2, 3});
        } else {
            wall.addComponent<engine::BoxCollider>()->size = {0.1f, 4.f, 4.f};
        }
        wall.addComponent<Recorder>()->out = &calls;
        GameObject& s = local.world().createObject("Shot");
        s.transform().setPosition({-5.f, 0.f, 0.f});
        s.addComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        auto& rb = *s.addComponent<Rigidbody>();
        rb.useGravity = false;
        Recorder& shotCalls = *s.addComponent<Recorder>();
        shotCalls.out = &calls;
        // Unhindered, the first such step would take the shot from -5 to 5, clean across the wall.
        rb.setVelocity({500.f, 0.f, 0.f});  // 10 units a step
        local.step();
        EXPECT_TRUE(calls.empty());
        local.advance(0.3f);
        EXPECT_LT(s.transform().position().x, 0.f) << "it did not pass";
        // The shot's half size is 0.25, so its centre rests near -0.3 against the box, whose face
        // is at -0.05, and near -0.25 against the quad. Both lie between the two bounds.
        EXPECT_GT(s.transform().position().x, -0.5f) << "it reached the wall";
        // The speed must be gone as well; a shot that was only set back would drive into the wall
        // again at the next step.
        EXPECT_LT(rb.velocity().x, 1.f);
        EXPECT_EQ(count("Wall.collisionEnter:Shot"), 1u);
        EXPECT_EQ(count("Shot.collisionEnter:Wall"), 1u);
        EXPECT_GE(count("Wall.collisionStay:Shot"), 1u) << "it stopped against the wall";
        // The normal points towards the receiver, here back along -x to the shot.
        EXPECT_NEAR(shotCalls.lastCollision.normal.x, -1.f, 0.05f);
        EXPECT_NEAR(shotCalls.lastCollision.point.x, 0.f, 0.1f);
    }
}

TEST_F(FastMovers, ABodyOfSeveralPartsStopsWhereItsLeadingPartMeetsTheWall) {
    slab("Wall");
    GameObject& cart = h.world().createObject("Cart");
    // The parts sit above the body's origin: an off-centre hit.
    cart.transform().setPosition({-5.f, -1.f, 0.f});
    Rigidbody& rb = body(cart);
    rb.useGravity = false;
    // Both parts are made at the origin and get their place only after being parented, through
    // localPosition. The nose ends up at (-4, 0, 0) and the tail at (-6, 0, 0).
    GameObject& nose = box("Nose", {0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f});
    nose.setParent(&cart);
    nose.transform().localPosition = {1.f, 1.f, 0.f};
    GameObject& tail = box("Tail", {0.f, 0.f, 0.f}, {0.5f, 0.5f, 0.5f});
    tail.setParent(&cart);
    tail.transform().localPosition = {-1.f, 1.f, 0.f};
    rb.setVelocity({500.f, 0.f, 0.f});
    h.advance(0.3f);
    // The wall's face at -0.05 less the nose's half size of 0.25 gives -0.3. The cart's origin is
    // then at -1.3 and the tail at -2.3, which is why the tail has no contact.
    EXPECT_NEAR(nose.transform().position().x, -0.3f, 0.05f) << "the nose rests against the wall";
    EXPECT_EQ(count("Wall.collisionEnter:Nose"), 1u);
    EXPECT_EQ(count("Wall.collisionEnter:Tail"), 0u);
    EXPECT_LT(rb.velocity().magnitude(), 1.f) << "stopped, not thrown about";
}

TEST_F(FastMovers, ADynamicBodyFliesOnThroughATrigger) {
    slab("Gate", 0.f, true);
    GameObject& s = shot(1);
    s.getComponent<Rigidbody>()->setVelocity({500.f, 0.f, 0.f});
    h.advance(0.1f);
    // At full speed 0.1 s covers 50 units, ending near 45. The bound of 20 leaves room for a step
    // more or less but fails if the trigger slowed the shot.
    EXPECT_GT(s.transform().position().x, 20.f);
    EXPECT_EQ(count("Gate.triggerEnter:Shot"), 1u);
    EXPECT_EQ(count("Gate.triggerExit:Shot"), 1u);
}

TEST_F(FastMovers, SlowMovesAndTeleportsAreNotSwept) {
    slab("Gate", 0.f, true);
    GameObject& s = shot(1);
    Rigidbody& rb = *s.getComponent<Rigidbody>();
    h.advance(0.1f);
    // The same path from -5 to 5 that is swept when the transform is moved. Set through the body
    // it counts as a teleport, so the gate must hear nothing.
    rb.setPosition({5.f, 0.f, 0.f});
    h.advance(0.1f);
    EXPECT_TRUE(callsOf("Gate.").empty()) << "a teleport crosses nothing";

    // 0.2 a step is below half the shot's 0.5: the ordinary contacts see it.
    rb.setPosition({-1.f, 0.f, 0.f});
    // In 0.3 s the shot covers about 3 units, from -1 to 2, so it enters the gate and also leaves
    // it.
    rb.setVelocity({10.f, 0.f, 0.f});
    h.advance(0.3f);
    EXPECT_EQ(count("Gate.triggerEnter:Shot"), 1u);
    EXPECT_EQ(count("Gate.triggerExit:Shot"), 1u);
}

TEST_F(FastMovers, TwoStaticCollidersNeverMeetHoweverFast) {
    slab("Wall");
    GameObject& s = shot(0);
    h.advance(0.05f);
    // The same jump that reports a crossing when one side has a body. Here neither has, so speed
    // makes no difference.
    s.transform().setPosition({5.f, 0.f, 0.f});
    h.advance(0.1f);
    EXPECT_TRUE(calls.empty());
}

// ---- spin caps ------------------------------------------------------------------------------

struct SpinCase {
    const char* name;
    const char* cap;  // the scene field's value, or nullptr for none
    float maxSpeed;   // what the spin may reach
    float minSpeed;   // and what it must reach
};

TEST_F(FastMovers, MaxAngularVelocityCapsHugeTorquesFromTheFirstStep) {
    const SpinCase cases[] = {
        {"unset: no cap", nullptr, 1e9f, 1000.f},
        {"capped at 7", "7", 7.0001f, 6.9f},
        {"capped at 0", "0", 1e-6f, 0.f},
        {"below 0 counts as 0", "-3", 1e-6f, 0.f},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        std::string fields = R"("useGravity": false)";
        // With no cap the field is left out of the scene altogether, so the component's default is
        // what gets tested.
        if (c.cap) fields += std::string(R"(, "maxAngularVelocity": )") + c.cap;
        local.addScene("Coin", R"({"scene": "Coin", "objects": [{"id": 1, "name": "Coin",
            "components": [{"type": "BoxCollider", "fields": {"size": [1, 0.1, 1]}},
                           {"type": "Rigidbody", "fields": {)" +
                                   fields + "}}]}]}");
        ASSERT_TRUE(local.loadScene("Coin"));
        GameObject* coin = local.find("Coin");
        Rigidbody& rb = *coin->getComponent<Rigidbody>();
        engine::Quaternion before = coin->transform().rotation();
        // Far more than such a small box needs to pass 1000 in a single step, so only a cap can
        // hold it back.
        rb.addTorque({9999.f * 1000.f, 0.f, 0.f});
        // Fixes the step length, which the limit on the turned angle below relies on.
        local.world().time().fixedDeltaTime = 0.02f;
        local.advance(0.02f);
        float speed = rb.angularVelocity().magnitude();
        EXPECT_LE(speed, c.maxSpeed);
        EXPECT_GE(speed, c.minSpeed);
        if (c.cap) {
            // Shows that the cap comes before the rotation is integrated. At 7 radians a second,
            // one step of 0.02 s turns 0.14 radians, about 8 degrees; 57.3 converts radians to
            // degrees.
            float turned = engine::Quaternion::angle(before, coin->transform().rotation());
            EXPECT_LE(turned, c.maxSpeed * 0.02f * 57.3f + 1e-3f) << "the capped speed is the one integrated";
        }
        // A spin set by code is capped at the next step too.
        rb.setAngularVelocity({0.f, 50.f, 0.f});
        local.advance(0.02f);
        // The lower of the two limits holds: 7.0001 for the cap of 7, and the 50 just set where
        // there is no cap.
        EXPECT_LE(rb.angularVelocity().magnitude(), std::fmin(c.maxSpeed, 50.f));
    }
}

}  // namespace
