/*
 * Moves a capsule controller and a path-following agent through small worlds and checks where they
 * end up. The controller tests call move() directly and then read grounding, side flags and
 * position, while trigger calls are looked for after the harness has stepped the world. The agent
 * gets a destination once and then walks by itself as the harness advances time. Recorded hooks
 * land in the fixture's shared `calls`, which count() searches.
 */
#include <limits>

#include "engine/physics/character_controller.h"
#include "engine/physics/nav_mesh_agent.h"
#include "physics_fixture.h"

using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;
using engine::Vector3;

namespace {

class Characters : public PhysicsTest {};

TEST_F(Characters, ControllerFallsOntoTheFloorAndIsGrounded) {
    h.addScene("Walk", R"({"scene": "Walk", "objects": [
        {"id": 1, "name": "Floor", "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
        {"id": 2, "name": "Wall", "transform": {"position": [3, 1, 0]},
         "components": [{"type": "BoxCollider", "fields": {"size": [1, 4, 20]}}]},
        {"id": 3, "name": "Player", "transform": {"position": [0, 3, 0]},
         "components": [{"type": "CharacterController", "fields": {"radius": 0.4, "height": 1.8}}]}]})");
    ASSERT_TRUE(h.loadScene("Walk"));
    h.step();
    auto* cc = h.find("Player")->getComponent<CharacterController>();
    ASSERT_NE(cc, nullptr);
    EXPECT_FALSE(cc->isGrounded());
    // The centre starts at 3 and rests at 1.4, so about 16 moves of 0.1 are enough; the limit of
    // 60 ends the loop if grounding never comes.
    for (int i = 0; i < 60 && !cc->isGrounded(); ++i) cc->move({0.f, -0.1f, 0.f});
    ASSERT_TRUE(cc->isGrounded());
    engine::Transform& t = cc->transform();
    // Capsule bottom on the floor top (0.5).
    EXPECT_NEAR(t.position().y, 0.5f + 0.9f, 0.02f);

    // Walking into the wall stops at it; sliding keeps the sideways part.
    CollisionFlags flags = cc->move({5.f, -0.05f, 1.f});
    EXPECT_TRUE(engine::any(flags, CollisionFlags::Sides));
    // The wall's near face is at 3 - 0.5 = 2.5, and the capsule's radius keeps its centre another
    // 0.4 away.
    EXPECT_NEAR(t.position().x, 2.5f - 0.4f, 0.03f);
    EXPECT_NEAR(t.position().z, 1.f, 0.03f);
    EXPECT_NEAR(t.position().y, 1.4f, 0.03f);

    // Without a downward part it is not grounded.
    cc->move({-1.f, 0.f, 0.f});
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(Characters, TriggersSeeTheController) {
    GameObject& zone = box("Zone", {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    zone.getComponent<engine::BoxCollider>()->isTrigger = true;
    record(zone);
    GameObject& player = h.world().createObject("Player");
    player.transform().setPosition({-5.f, 1.f, 0.f});
    auto* cc = player.addComponent<CharacterController>();
    h.step(2);
    EXPECT_TRUE(calls.empty());
    cc->move({5.f, 0.f, 0.f});
    // Triggers never block it.
    EXPECT_NEAR(player.transform().position().x, 0.f, 1e-4f);
    h.step(2);
    EXPECT_EQ(count("Zone.triggerEnter:Player"), 1u);
}

TEST_F(Characters, AgentWalksStraightToItsDestinationAndStops) {
    GameObject& walker = h.world().createObject("Walker");
    walker.transform().setPosition({0.f, 0.5f, 0.f});
    auto* agent = walker.addComponent<engine::NavMeshAgent>();
    agent->speed = 2.f;
    agent->stoppingDistance = 0.5f;
    EXPECT_TRUE(agent->hasArrived());
    ASSERT_TRUE(agent->setDestination({6.f, 3.f, 8.f}));
    EXPECT_FALSE(agent->hasArrived());
    // Height is left out of the distance: sqrt(36 + 64) = 10, although the target lies 2.5 above
    // the agent.
    EXPECT_NEAR(agent->remainingDistance(), 10.f, 1e-4f);
    h.advance(1.f);
    EXPECT_NEAR(agent->remainingDistance(), 8.f, 0.05f);
    EXPECT_FLOAT_EQ(walker.transform().position().y, 0.5f);
    // Facing the way it walks.
    EXPECT_GT(Vector3::dot(walker.transform().forward(), Vector3(0.6f, 0.f, 0.8f)), 0.99f);

    // Disabling pauses the walk but keeps the path, so the remaining distance holds until the
    // agent is enabled again.
    agent->setEnabled(false);
    h.advance(1.f);
    EXPECT_NEAR(agent->remainingDistance(), 8.f, 0.05f);
    agent->setEnabled(true);
    h.advance(5.f);
    EXPECT_TRUE(agent->hasArrived());
    // With 8 left at speed 2, stopping 0.5 short takes 3.75 s, so the 5 s above are ample.
    EXPECT_NEAR(agent->remainingDistance(), 0.5f, 1e-3f);
    EXPECT_FALSE(agent->setDestination({std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f}));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "not finite"));
    EXPECT_FALSE(agent->hasPath());
}

}  // namespace
