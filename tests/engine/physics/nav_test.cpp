#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/nav_mesh_agent.h"
#include "physics_fixture.h"

using engine::GameObject;
using engine::NavMeshAgent;
using engine::Vector3;

namespace {

class Navigation : public PhysicsTest {
  protected:
    NavMeshAgent& agent(Vector3 at = {-4.f, 0.f, 0.f}) {
        GameObject& o = h.world().createObject("Walker");
        o.transform().setPosition(at);
        auto* a = o.addComponent<NavMeshAgent>();
        a->speed = 4.f;
        a->radius = 0.5f;
        return *a;
    }
    // The floor's top is at the agents' feet (y = 0).
    void floor() { box("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}); }

    // Walks until arrived (at most `seconds`); the farthest |z| reached, and whether the walker
    // ever stood inside `keepOut`.
    struct Walk {
        float widest = 0.f;
        bool enteredKeepOut = false;
        bool passedThrough = false;  // crossed x = lane where the wall stands
        float walked = 0.f;
    };
    Walk walk(NavMeshAgent& a, const engine::Collider* keepOut, float lane = 0.f,
              float wallHalfLength = 0.f) {
        Walk w;
        Vector3 last = a.transform().position();
        for (int frame = 0; frame < 600 && !a.hasArrived(); ++frame) {
            h.step();
            Vector3 p = a.transform().position();
            w.widest = std::fmax(w.widest, std::fabs(p.z));
            w.walked += (p - last).magnitude();
            if ((last.x - lane) * (p.x - lane) <= 0.f && p.x != last.x) {
                float t = (lane - last.x) / (p.x - last.x);
                if (std::fabs(last.z + (p.z - last.z) * t) < wallHalfLength) w.passedThrough = true;
            }
            last = p;
            // Checked at the obstacle's mid height: the walker's feet stay on the ground plane.
            if (keepOut && keepOut->containsPoint({p.x, 1.f, p.z})) w.enteredKeepOut = true;
        }
        return w;
    }
};

TEST_F(Navigation, AClearLineStaysAStraightWalk) {
    floor();
    // None of these stands in the way: a trigger, a moving body, another agent, something overhead.
    box("Zone", {0.f, 1.f, 0.f}, {1.f, 2.f, 6.f}).getComponent<engine::BoxCollider>()->isTrigger = true;
    body(box("Crate", {1.f, 1.f, 0.f}, {0.5f, 2.f, 6.f})).useGravity = false;
    GameObject& other = box("Other", {2.f, 1.f, 0.f}, {0.5f, 2.f, 6.f});
    other.addComponent<NavMeshAgent>();
    box("Bridge", {-1.f, 3.f, 0.f}, {1.f, 0.5f, 6.f});
    NavMeshAgent& a = agent();
    ASSERT_TRUE(a.setDestination({4.f, 0.f, 0.f}));
    ASSERT_EQ(a.path().size(), 1u);
    EXPECT_TRUE(a.path()[0].exactlyEquals(Vector3(4.f, 0.f, 0.f)));
    EXPECT_NEAR(a.remainingDistance(), 8.f, 1e-4f);
    Walk w = walk(a, nullptr);
    EXPECT_TRUE(a.hasArrived());
    EXPECT_NEAR(w.widest, 0.f, 1e-5f);
    EXPECT_NEAR(w.walked, 8.f, 1e-3f);
}

struct AroundCase {
    const char* name;
    int kind;  // 0 box, 1 box turned 45 degrees about y, 2 a mesh wall (one upright quad)
    float minWidest;
    float halfLengthAtLane;  // how far the wall reaches along z where it crosses x = lane
};

TEST_F(Navigation, GoesRoundStaticCollidersOnItsGroundPlane) {
    const AroundCase cases[] = {
        {"wall", 0, 3.4f, 3.f},
        {"turned wall", 1, 2.4f, 0.7f},
        {"mesh wall", 2, 3.4f, 3.f},
    };
    floor();
    float lane = 0.f;
    for (const AroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a lane of its own, far from the others.
        lane += 100.f;
        const engine::Collider* wall = nullptr;
        if (c.kind == 2) {
            GameObject& o = h.world().createObject("Wall");
            o.transform().setPosition({lane, 0.f, 0.f});
            auto* mesh = o.addComponent<engine::MeshCollider>();
            mesh->setMesh({{0.f, 0.f, -3.f}, {0.f, 0.f, 3.f}, {0.f, 2.f, 3.f}, {0.f, 2.f, -3.f}},
                          {0, 1, 2, 0, 2, 3});
            wall = mesh;
        } else {
            GameObject& o = box("Wall", {lane, 1.f, 0.f}, {1.f, 2.f, 6.f});
            if (c.kind == 1) o.transform().setRotation(engine::Quaternion::euler(0.f, 45.f, 0.f));
            wall = o.getComponent<engine::BoxCollider>();
        }
        box("Ground", {lane, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        NavMeshAgent& a = agent({lane - 4.f, 0.f, 0.f});
        Vector3 goal(lane + 4.f, 0.f, 0.f);
        ASSERT_TRUE(a.setDestination(goal));
        EXPECT_GE(a.path().size(), 2u) << "at least one corner before the destination";
        EXPECT_GT(a.remainingDistance(), 8.5f);
        EXPECT_LT(a.remainingDistance(), 12.f) << "the way round is short";
        h.log().clear();
        Walk w = walk(a, wall, lane, c.halfLengthAtLane);
        EXPECT_TRUE(a.hasArrived());
        EXPECT_LT((a.transform().position() - goal).magnitude(), 1e-3f);
        EXPECT_GE(w.widest, c.minWidest) << "it went round, keeping its radius";
        EXPECT_FALSE(w.enteredKeepOut);
        EXPECT_FALSE(w.passedThrough);
        EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 0u);
    }
}

TEST_F(Navigation, AnUnreachableOrNonFiniteDestinationWarnsOnceAndTheAgentStays) {
    floor();
    // A closed pen round (6, 0, 0), and a pillar the destination stands in.
    box("North", {6.f, 1.f, 2.f}, {4.f, 2.f, 0.5f});
    box("South", {6.f, 1.f, -2.f}, {4.f, 2.f, 0.5f});
    box("East", {8.f, 1.f, 0.f}, {0.5f, 2.f, 4.f});
    box("West", {4.f, 1.f, 0.f}, {0.5f, 2.f, 4.f});
    box("Pillar", {-4.f, 1.f, 5.f}, {2.f, 2.f, 2.f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 bad[] = {{6.f, 0.f, 0.f},
                           {-4.f, 0.f, 5.f},
                           {nan, 0.f, 0.f},
                           {0.f, std::numeric_limits<float>::infinity(), 0.f}};
    NavMeshAgent& a = agent();
    for (const Vector3& target : bad) {
        SCOPED_TRACE(target.toString());
        ASSERT_TRUE(a.setDestination({-4.f, 0.f, -3.f}));
        h.log().clear();
        EXPECT_FALSE(a.setDestination(target));
        EXPECT_FALSE(a.setDestination(target)) << "asked again";
        EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
        EXPECT_FALSE(a.hasPath());
        EXPECT_TRUE(a.path().empty());
        Vector3 before = a.transform().position();
        h.advance(0.5f);
        EXPECT_TRUE(a.transform().position().exactlyEquals(before)) << "the agent stays";
    }
    // The pen's outside is still reachable.
    EXPECT_TRUE(a.setDestination({6.f, 0.f, 4.f}));
}

}  // namespace
