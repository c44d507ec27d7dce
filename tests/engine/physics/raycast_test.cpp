/*
 * Checks ray queries against the physics world: which colliders a ray meets, in what order, and
 * what a hit reports. The fixture lays a row of boxes along x, and several tests add shapes at
 * other heights so that their rays stay clear of it. Two tables of cases carry the filter and
 * shape rules, while separate tests cover hit data, child colliders, bounds and the moment a moved
 * transform reaches queries. The row is rebuilt for each test, so a test may move its boxes.
 */
#include <limits>

#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"

using engine::GameObject;
using engine::Ray;
using engine::Vector3;

namespace {

// Boxes along +x from the origin: Near at 5, Trigger at 10, Off (disabled) at 15, Hidden (inactive)
// at 20, Far at 25 on layer 8.
class Raycasts : public PhysicsTest {
  protected:
    // The boxes are one unit wide, so each reaches 0.5 to either side of its position: Near covers
    // x from 4.5 to 5.5 and Trigger starts at 9.5. The expected distances in the tests come from
    // these faces.
    void SetUp() override {
        PhysicsTest::SetUp();
        box("Near", {5.f, 0.f, 0.f});
        box("Trigger", {10.f, 0.f, 0.f}).getComponent<engine::BoxCollider>()->isTrigger = true;
        box("Off", {15.f, 0.f, 0.f}).getComponent<engine::BoxCollider>()->setEnabled(false);
        box("Hidden", {20.f, 0.f, 0.f}).setActive(false);
        box("Far", {25.f, 0.f, 0.f}).layer = 8;
    }
    // Keeps the order of the hits, so comparing the names also checks the sorting by distance.
    static std::vector<std::string> names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& hit : hits) out.push_back(hit.gameObject->name);
        return out;
    }
};

TEST_F(Raycasts, RulesTable) {
    const float inf = std::numeric_limits<float>::infinity();
    // The distance limits sit on either side of Trigger's face at 9.5: a ray of length 9 ends
    // before it, one of 9.6 just enters it. A ray that starts inside a box or on its surface going
    // in does not report that box.
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        // Expected names, nearest first. The front one is also what the single raycast must
        // return, and an empty list means it must return nothing.
        std::vector<std::string> all;
    } cases[] = {
        {"all along +x, nearest first; disabled and inactive skipped",
         {0, 0, 0},
         {1, 0, 0},
         inf,
         ~0,
         {"Near", "Trigger", "Far"}},
        {"start inside Near", {5, 0, 0}, {1, 0, 0}, inf, ~0, {"Trigger", "Far"}},
        {"start on Near's surface, going in", {4.5f, 0, 0}, {1, 0, 0}, inf, ~0, {"Trigger", "Far"}},
        {"max distance stops short of the trigger", {0, 0, 0}, {1, 0, 0}, 9.f, ~0, {"Near"}},
        {"max distance ends just inside the trigger", {0, 0, 0}, {1, 0, 0}, 9.6f, ~0, {"Near", "Trigger"}},
        {"layer mask keeps only layer 8", {0, 0, 0}, {1, 0, 0}, inf, 1 << 8, {"Far"}},
        {"layer mask drops layer 8", {0, 0, 0}, {1, 0, 0}, inf, ~(1 << 8), {"Near", "Trigger"}},
        {"backwards from the far end", {30, 0, 0}, {-1, 0, 0}, inf, ~0, {"Far", "Trigger", "Near"}},
        {"misses above", {0, 2, 0}, {1, 0, 0}, inf, ~0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ray ray(c.origin, c.direction);
        auto all = physics().raycastAll(ray, c.maxDistance, c.mask);
        EXPECT_EQ(names(all), c.all);
        auto nearest = physics().raycast(ray, c.maxDistance, c.mask);
        // A failed ASSERT leaves the whole test, so later rows do not run; the trace above names
        // the row that failed.
        ASSERT_EQ(nearest.has_value(), !c.all.empty());
        if (nearest) {
            EXPECT_EQ(nearest->gameObject->name, c.all.front());
        }
    }
}

TEST_F(Raycasts, HitCarriesPointNormalDistanceAndBody) {
    GameObject& moving = box("Moving", {0.f, 0.f, 3.f});
    // Near has no body and this box has one, which lets the test check both a null and a set
    // rigidbody in the hit.
    auto& rb = body(moving, true);
    auto hit = engine::raycast(Vector3(0.f, 0.f, 0.f), Vector3(1.f, 0.f, 0.f));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Near");
    // Near's face towards the origin is at 5 - 0.5 = 4.5, and its normal points back against the
    // ray.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(hit->collider, h.find("Near")->getComponent<engine::BoxCollider>());

    // Goes up from y = -5 to the underside of Moving at y = -0.5, again 4.5 units.
    auto up = engine::raycast(Ray({0.f, -5.f, 3.f}, {0.f, 1.f, 0.f}));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->rigidbody, &rb);
    EXPECT_NEAR(up->normal.y, -1.f, 1e-4f);
    EXPECT_NEAR(up->distance, 4.5f, 1e-3f);
}

TEST_F(Raycasts, ShapesAndRotationsAreHitWhereTheyAre) {
    // Four units long in z before the turn; after it the box covers x from -2 to 2 and z from -0.5
    // to 0.5. From 10 units away that gives 8 along x and 9.5 along z.
    GameObject& turned = box("Turned", {0.f, 10.f, 0.f}, {1.f, 1.f, 4.f});
    // Its long side now lies along x.
    turned.transform().setRotation(engine::Quaternion::euler(0.f, 90.f, 0.f));
    GameObject& ball = h.world().createObject("Ball");
    ball.transform().setPosition({0.f, 20.f, 0.f});
    auto* sphere = ball.addComponent<engine::SphereCollider>();
    sphere->radius = 1.f;
    // The offset puts the sphere at z from 1 to 3. A ray from z = -10 meets it after 11 units,
    // while a ray along x at z = 0 passes it by.
    sphere->center = {0.f, 0.f, 2.f};
    GameObject& pill = h.world().createObject("Pill");
    pill.transform().setPosition({0.f, 30.f, 0.f});
    auto* capsule = pill.addComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 3.f;
    // Direction 0 lays the capsule along x. The height of 3 includes the caps, so the tip is at x
    // = -1.5, which is 8.5 units from x = -10.
    capsule->direction = 0;
    // The mesh lies at y = 40 and is hit from one side: a ray down from y = 45 meets it after 5
    // units, a ray up from y = 35 goes through.
    GameObject& ramp = h.world().createObject("Ramp");
    ramp.transform().setPosition({0.f, 40.f, 0.f});
    // A square in the x-z plane facing up (clockwise seen from above).
    ramp.addComponent<engine::MeshCollider>()->setMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                                       {0, 1, 2, 0, 2, 3});
    struct Case {
        const char* name;
        Ray ray;
        const char* object;  // nullptr: nothing
        float distance;
    } cases[] = {
        {"turned box long side", Ray({-10.f, 10.f, 0.f}, {1.f, 0.f, 0.f}), "Turned", 8.f},
        {"turned box short side", Ray({0.f, 10.f, -10.f}, {0.f, 0.f, 1.f}), "Turned", 9.5f},
        {"sphere at its centre offset", Ray({0.f, 20.f, -10.f}, {0.f, 0.f, 1.f}), "Ball", 11.f},
        {"sphere not at the origin", Ray({-10.f, 20.f, 0.f}, {1.f, 0.f, 0.f}), nullptr, 0.f},
        {"capsule end cap", Ray({-10.f, 30.f, 0.f}, {1.f, 0.f, 0.f}), "Pill", 8.5f},
        {"from inside the sphere", Ray({0.f, 20.f, 2.f}, {0.f, 0.f, 1.f}), nullptr, 0.f},
        {"from inside the capsule", Ray({1.f, 30.f, 0.f}, {-1.f, 0.f, 0.f}), nullptr, 0.f},
        {"from inside the turned box", Ray({1.5f, 10.f, 0.f}, {-1.f, 0.f, 0.f}), nullptr, 0.f},
        {"mesh front face", Ray({0.5f, 45.f, 0.5f}, {0.f, -1.f, 0.f}), "Ramp", 5.f},
        {"mesh back face", Ray({0.5f, 35.f, 0.5f}, {0.f, 1.f, 0.f}), nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 15 leaves room for the longest expected hit, the sphere at 11.
        auto hit = physics().raycast(c.ray, 15.f);
        ASSERT_EQ(hit.has_value(), c.object != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject->name, c.object);
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
    }
}

TEST_F(Raycasts, CompoundPartsReportTheirOwnCollider) {
    GameObject& cart = box("Cart", {0.f, -10.f, 0.f});
    // Without gravity the cart stays at y = -10 through the step below, where both rays are aimed.
    body(cart).useGravity = false;
    GameObject& flag = h.world().createObject("Flag");
    flag.setParent(&cart);
    // Local to the cart, so the flag's world position is (0, -10, 3). The ray at z = 0 therefore
    // meets only the cart.
    flag.transform().localPosition = {0.f, 0.f, 3.f};
    flag.addComponent<engine::SphereCollider>();
    h.step();
    auto all = physics().raycastAll(Ray({-5.f, -10.f, 0.f}, {1.f, 0.f, 0.f}));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].gameObject->name, "Cart");
    auto flagHit = physics().raycast(Ray({-5.f, -10.f, 3.f}, {1.f, 0.f, 0.f}));
    ASSERT_TRUE(flagHit);
    EXPECT_EQ(flagHit->gameObject->name, "Flag");
    // The flag has no body of its own, so its hit names the parent's body but keeps the flag's own
    // object and collider.
    EXPECT_EQ(flagHit->rigidbody, cart.getComponent<engine::Rigidbody>());
    EXPECT_NEAR(flagHit->distance, 4.5f, 2e-3f);
}

TEST_F(Raycasts, BoundsAreTheWorldBoxOfTheShape) {
    GameObject& o = box("Wide", {1.f, 2.f, 3.f}, {2.f, 4.f, 6.f});
    // The scale acts on both size and centre. In x the half size is 2 * 2 / 2 = 2 and the centre
    // is 1 + 0.5 * 2 = 2; y and z are only halved, to 2 and 3.
    o.transform().localScale = {2.f, 1.f, 1.f};
    auto* c = o.getComponent<engine::BoxCollider>();
    c->center = {0.5f, 0.f, 0.f};
    h.step(2);
    engine::Bounds b = c->bounds();
    EXPECT_EQ(b.center, Vector3(2.f, 2.f, 3.f));
    EXPECT_EQ(b.extents, Vector3(2.f, 2.f, 3.f));
    // Not taking part: empty at the object's position.
    EXPECT_EQ(h.find("Off")->getComponent<engine::BoxCollider>()->bounds().size(), Vector3::zero());
}

TEST_F(Raycasts, MovesReachQueriesAtTheNextStepOrOnSync) {
    GameObject& near = *h.find("Near");
    h.step(2);
    near.transform().setPosition({5.f, 10.f, 0.f});
    // The transform has moved but the physics world still holds the old place, so the ray finds
    // Near where it was.
    EXPECT_EQ(physics().raycast(Ray({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}))->gameObject, &near);
    physics().syncTransforms();
    // After the sync the row's first box is gone from the ray, which now goes on to Trigger.
    EXPECT_EQ(physics().raycast(Ray({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}))->gameObject->name, "Trigger");
    // Moved onto another ray, it is met there after the sync, not only after a step.
    near.transform().setPosition({-5.f, 10.f, 0.f});
    physics().syncTransforms();
    auto hit = physics().raycast(Ray({-5.f, 20.f, 0.f}, {0.f, -1.f, 0.f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &near);
    // A new collider is seen at once.
    box("New", {2.f, 0.f, 0.f});
    // Neither a step nor a sync comes between creating this box and finding it, unlike a move of
    // an existing one.
    EXPECT_EQ(physics().raycast(Ray({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}))->gameObject->name, "New");
}

}  // namespace
