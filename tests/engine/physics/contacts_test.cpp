/*
 * Checks which enter, stay and exit calls touching colliders get, on which side and in what order.
 * Recorders append strings of the form "Receiver.hook:Other" to a list; a test places or moves
 * objects, steps the world, then compares the list, clearing it between phases so that old calls
 * don't count. The tests that loop over cases build a new harness and list for each one, so no
 * object or contact carries over. Hooks run while the world steps, which is why some tests throw
 * or destroy objects from inside them.
 */
#include <stdexcept>

#include "physics_fixture.h"

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {

class Contacts : public PhysicsTest {};

TEST_F(Contacts, TriggerSeesEnterStayExitOfKinematicMovedByItsTransform) {
    GameObject& zone = box("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    zone.getComponent<engine::BoxCollider>()->isTrigger = true;
    record(zone);
    GameObject& mover = box("Mover", {-5.f, 0.f, 0.f});
    body(mover, true);
    record(mover);
    h.step(3);
    EXPECT_TRUE(calls.empty());

    // A jump of the transform into the zone, with no velocity involved; the next steps have to
    // pick up the new pose.
    mover.transform().setPosition({0.f, 0.f, 0.f});
    h.advance(0.1f);
    // An assert rather than an expect, because the next two checks index into the list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "Zone.triggerEnter:Mover");
    EXPECT_EQ(calls[1], "Mover.triggerEnter:Zone");
    EXPECT_EQ(count("Zone.triggerEnter:Mover"), 1u);
    // 0.1 s covers several fixed steps: one gives the enter and the later ones a stay each, in
    // equal number on both sides.
    EXPECT_GE(count("Zone.triggerStay:Mover"), 2u);
    EXPECT_EQ(count("Mover.triggerStay:Zone"), count("Zone.triggerStay:Mover"));

    calls.clear();
    mover.transform().setPosition({5.f, 0.f, 0.f});
    h.advance(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Zone.triggerExit:Mover", "Mover.triggerExit:Zone"}));
}

// One pair of overlapping boxes, A and B. `trigger` applies to B alone, and `reports` is expected
// of both sides alike.
struct PairCase {
    const char* name;
    int bodyA;  // 0 none, 1 dynamic, 2 kinematic
    int bodyB;
    bool trigger;
    bool reports;
};

TEST_F(Contacts, PairsReportOnlyWhenOneSideCarriesABody) {
    const PairCase cases[] = {
        {"static vs static", 0, 0, false, false},          {"static trigger vs static", 0, 0, true, false},
        {"dynamic vs static", 1, 0, false, true},          {"kinematic vs static", 2, 0, false, true},
        {"kinematic vs static trigger", 2, 0, true, true}, {"dynamic vs dynamic", 1, 1, false, true},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        std::vector<std::string> seen;
        auto make = [&](const char* name, Vector3 pos, int kind) -> GameObject& {
            GameObject& o = local.world().createObject(name);
            o.transform().setPosition(pos);
            o.addComponent<engine::BoxCollider>();
            // Kind 0 gets no Rigidbody at all, which is what makes it static. Gravity is off so
            // that a dynamic box doesn't fall out of the overlap.
            if (kind) {
                auto* rb = o.addComponent<Rigidbody>();
                rb->isKinematic = kind == 2;
                rb->useGravity = false;
            }
            o.addComponent<Recorder>()->out = &seen;
            return o;
        };
        make("A", {0.f, 0.f, 0.f}, c.bodyA);
        // At 0.9 apart the two default boxes overlap slightly from the start, so a contact needs
        // no movement.
        GameObject& b = make("B", {0.f, 0.9f, 0.f}, c.bodyB);
        b.getComponent<engine::BoxCollider>()->isTrigger = c.trigger;
        local.step(4);
        std::string enterA = std::string("A.") + (c.trigger ? "triggerEnter" : "collisionEnter") + ":B";
        std::string enterB = std::string("B.") + (c.trigger ? "triggerEnter" : "collisionEnter") + ":A";
        bool sawA = std::find(seen.begin(), seen.end(), enterA) != seen.end();
        bool sawB = std::find(seen.begin(), seen.end(), enterB) != seen.end();
        EXPECT_EQ(sawA, c.reports);
        EXPECT_EQ(sawB, c.reports);
        // Stricter than the two checks above: a pair that doesn't report must give no stay or exit
        // either.
        if (!c.reports) {
            EXPECT_TRUE(seen.empty());
        }
    }
}

TEST_F(Contacts, CollisionCarriesTheOtherSideAndANormalTowardsTheReceiver) {
    GameObject& floor = box("Floor", {0.f, 0.f, 0.f}, {10.f, 1.f, 10.f});
    Recorder& floorRec = record(floor);
    GameObject& ball = box("Ball", {0.f, 2.f, 0.f});
    Rigidbody& rb = body(ball);
    Recorder& ballRec = record(ball);
    // Long enough for the ball to fall one unit, from 2 to its rest at 1, and then lie there
    // collecting stays.
    h.advance(1.5f);
    EXPECT_EQ(count("Ball.collisionEnter:Floor"), 1u);
    EXPECT_EQ(count("Floor.collisionEnter:Ball"), 1u);
    EXPECT_GT(count("Ball.collisionStay:Floor"), 5u);
    EXPECT_EQ(ballRec.lastCollision.gameObject, &floor);
    // The floor has no Rigidbody, so the ball is handed null here; the floor is handed the ball's
    // body below.
    EXPECT_EQ(ballRec.lastCollision.rigidbody, nullptr);
    EXPECT_NEAR(ballRec.lastCollision.normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(ballRec.lastCollision.point.y, 0.5f, 0.02f);
    EXPECT_EQ(floorRec.lastCollision.rigidbody, &rb);
    EXPECT_NEAR(floorRec.lastCollision.normal.y, -1.f, 1e-3f);

    // Lifted away: one exit on each side.
    calls.clear();
    // Made kinematic first, so that gravity and leftover velocity don't move the ball after it has
    // been placed.
    rb.isKinematic = true;
    ball.transform().setPosition({0.f, 5.f, 0.f});
    h.advance(0.2f);
    EXPECT_EQ(count("Ball.collisionExit:Floor"), 1u);
    EXPECT_EQ(count("Floor.collisionExit:Ball"), 1u);
    EXPECT_EQ(count("Ball.collisionStay:Floor"), 0u);
}

TEST_F(Contacts, EveryBehaviourHearsEvenDisabledOnesAndAThrowDoesNotStopTheOthers) {
    struct Thrower : engine::Behaviour {
        void onTriggerEnter(engine::Collider&) override { throw std::runtime_error("boom"); }
    };
    GameObject& zone = box("Zone", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    zone.getComponent<engine::BoxCollider>()->isTrigger = true;
    // Added ahead of the recorder on the same object: if the exception ended the dispatch, the
    // recorder could miss its call.
    zone.addComponent<Thrower>();
    record(zone).setEnabled(false);
    GameObject& mover = box("Mover", {0.f, 0.f, 0.f});
    body(mover, true);
    h.step(2);
    EXPECT_EQ(count("Zone.triggerEnter:Mover"), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "boom"));
}

// One way for a collider to drop out of an overlap that has already been reported.
struct LeaveCase {
    const char* name;
    int how;  // 0 disable collider, 1 deactivate object, 2 destroy object, 3 destroy collider at once
};

TEST_F(Contacts, CollidersThatStopTakingPartLeaveWithoutExit) {
    const LeaveCase cases[] = {{"disabled", 0}, {"inactive", 1}, {"destroyed", 2}, {"destroyed now", 3}};
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness local;
        std::vector<std::string> seen;
        GameObject& zone = local.world().createObject("Zone");
        auto* trigger = zone.addComponent<engine::BoxCollider>();
        trigger->size = {2.f, 2.f, 2.f};
        trigger->isTrigger = true;
        zone.addComponent<Recorder>()->out = &seen;
        GameObject& mover = local.world().createObject("Mover");
        mover.addComponent<engine::BoxCollider>();
        // The mover sits at the origin inside the zone from the start, so its enter is recorded
        // before it is taken out.
        mover.addComponent<Rigidbody>()->isKinematic = true;
        local.step(3);
        ASSERT_EQ(std::count(seen.begin(), seen.end(), "Zone.triggerEnter:Mover"), 1);
        auto* moverCollider = mover.getComponent<engine::BoxCollider>();
        if (c.how == 0) moverCollider->setEnabled(false);
        if (c.how == 1) mover.setActive(false);
        if (c.how == 2) local.world().destroy(mover);
        if (c.how == 3) local.world().destroyImmediate(*moverCollider);
        // A deferred destroy leaves the object in place for the rest of this frame.
        if (c.how == 2) local.step();
        // Cleared only after the extra step above, since a mover that is still present may be
        // given stays in it.
        seen.clear();
        local.step(3);
        EXPECT_TRUE(seen.empty()) << (seen.empty() ? "" : seen.front());
        if (c.how == 0) {
            // Back again: a fresh enter.
            moverCollider->setEnabled(true);
            local.step(2);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "Zone.triggerEnter:Mover"), 1);
        }
    }
}

TEST_F(Contacts, AHookMayDestroyTheOtherSideAtOnce) {
    // Destroys the other object in the middle of the dispatch. Two objects overlap the mouth, so
    // the world must cope with one vanishing and still deliver the enter for the second.
    struct Eater : engine::Behaviour {
        void onTriggerEnter(engine::Collider& other) override {
            world().destroyImmediate(other.gameObject());
        }
    };
    GameObject& mouth = box("Mouth", {0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    mouth.getComponent<engine::BoxCollider>()->isTrigger = true;
    mouth.addComponent<Eater>();
    GameObject& food = box("Food", {0.f, 0.f, 0.f});
    body(food, true);
    record(food);
    GameObject& more = box("More", {0.5f, 0.f, 0.f});
    body(more, true);
    h.step(3);
    // Looked up by name, because the references `food` and `more` dangle once the hook has
    // destroyed their objects.
    EXPECT_EQ(h.find("Food"), nullptr);
    EXPECT_EQ(h.find("More"), nullptr);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

}  // namespace

namespace {

TEST_F(Contacts, TriggerCarriedByABodyReachesBothObjectsButNeverItsOwnBody) {
    GameObject& probe = box("Probe", {0.f, 0.f, 0.f});
    body(probe, true);
    record(probe);
    // The sensor has no Rigidbody of its own and belongs to its parent's. Without that body, the
    // pair of sensor and wall would be static against static and report nothing.
    GameObject& sensor = h.world().createObject("Sensor");
    sensor.setParent(&probe);
    auto* sphere = sensor.addComponent<engine::SphereCollider>();
    sphere->radius = 2.f;
    sphere->isTrigger = true;
    record(sensor);
    GameObject& wall = box("Wall", {2.5f, 0.f, 0.f});
    record(wall);
    h.step(3);
    EXPECT_EQ(count("Sensor.triggerEnter:Wall"), 1u);
    // The object that holds the body hears the call as well, though its own box is well short of
    // the wall.
    EXPECT_EQ(count("Probe.triggerEnter:Wall"), 1u);
    // The wall is told of the object that holds the collider, not of the one that holds the body.
    EXPECT_EQ(count("Wall.triggerEnter:Sensor"), 1u);
    // No call may name the probe as the other side, and the probe must not enter its own sensor,
    // although the sphere encloses its box.
    for (const std::string& c : calls) {
        EXPECT_EQ(c.find(":Probe"), std::string::npos) << c;
        EXPECT_EQ(c.find("Probe.triggerEnter:Sensor"), std::string::npos) << c;
    }
    // Moving the body carries the trigger away from the wall.
    calls.clear();
    // The sphere, of radius 2, now spans x from -7 to -3 and is clear of the wall at 2.5.
    probe.transform().setPosition({-5.f, 0.f, 0.f});
    h.step(3);
    EXPECT_EQ(count("Sensor.triggerExit:Wall"), 1u);
    EXPECT_EQ(count("Wall.triggerExit:Sensor"), 1u);
}

}  // namespace
