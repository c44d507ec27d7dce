/*
 * Checks the helpers that decide where a dropped piece lands. The first tests pass plain points
 * and lists, so they need no scene and pin down the exact border, tie and blocked-holder rules.
 * The fixture then loads a scene through the harness and asks the same border question of a real
 * collider, and looks for a tagged surface under a piece after moving it and stepping the world.
 */
#include "kit/drag_depth/drop_resolvers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector3;
using kit::Edge;

namespace {

TEST(DropResolvers, DistancesAtExactlyRCountOnlyWhenTheEdgeCounts) {
    struct Case {
        float r;
        Edge edge;
        bool within;
    };
    const Case cases[] = {{1.f, Edge::Counts, true},
                          {1.f, Edge::Excluded, false},
                          {1.01f, Edge::Excluded, true},
                          {0.99f, Edge::Counts, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(kit::withinOwnTarget({0, 0, 0}, {0, 1, 0}, c.r, c.edge), c.within);
        EXPECT_EQ(kit::areaHolds(engine::Bounds({0, 0, 0}, {c.r, c.r, c.r}), {1, 0, 0}, c.edge), c.within);
    }
}

TEST(DropResolvers, NearestAndFirstFreeOfAList) {
    // The distances from the piece are 3, 1, 1 and 0.5, so the nearest is index 3 although it is
    // listed last, while index 1 is the first in list order within a reach of 2.
    const std::vector<Vector3> holders{{3, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0.5f, 0, 0}};
    const Vector3 piece{0, 0, 0};
    EXPECT_EQ(kit::nearestWithin(piece, holders, 2.f, Edge::Counts), 3u);
    EXPECT_EQ(kit::nearestWithin(piece, holders, 0.5f, Edge::Counts), 3u);
    EXPECT_EQ(kit::nearestWithin(piece, holders, 0.5f, Edge::Excluded), std::nullopt);
    // Ties go to the first listed.
    EXPECT_EQ(kit::nearestWithin({0, 0, 0}, {{1, 0, 0}, {-1, 0, 0}}, 2.f, Edge::Counts), 0u);

    // The flags mark holders that are taken. The list may be shorter than the holders, and those
    // without a flag count as free: {false, true} blocks only index 1, so index 2 is chosen. Index
    // 0 is free but 3 away, out of reach.
    EXPECT_EQ(kit::firstFreeWithin(piece, holders, {}, 2.f, Edge::Counts), 1u);
    EXPECT_EQ(kit::firstFreeWithin(piece, holders, {false, true}, 2.f, Edge::Counts), 2u);
    EXPECT_EQ(kit::firstFreeWithin(piece, holders, {false, true, true, true}, 2.f, Edge::Counts),
              std::nullopt);
    EXPECT_EQ(kit::firstFreeWithin(piece, {}, {}, 2.f, Edge::Counts), std::nullopt);
}

class DropInScene : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        kit_test::addFixture(h, "Drag", "drag_depth/drag.json");
        ASSERT_TRUE(h.loadScene("Drag"));
        h.step();
    }
    engine::testing::Harness h;
};

TEST_F(DropInScene, ColliderBoundsAndTheTaggedSurfaceBelow) {
    engine::Collider& holder = *h.find("Holder")->getComponent<engine::Collider>();
    EXPECT_TRUE(kit::colliderHolds(holder, {-3.5f, -2.f, 0.5f}, Edge::Counts));
    EXPECT_FALSE(kit::colliderHolds(holder, {-3.f, -1.f, 0.f}, Edge::Counts));
    // A disabled collider holds nothing, even a point inside its bounds. It is enabled again
    // because the surface search below must find this same object.
    holder.setEnabled(false);
    EXPECT_FALSE(kit::colliderHolds(holder, {-3.f, -2.f, 0.f}, Edge::Counts));
    holder.setEnabled(true);

    engine::GameObject& piece = *h.find("Piece");
    // The piece is moved first and the world stepped before the search. From height 1 a reach of 5
    // finds the holder and a reach of 1 does not.
    piece.transform().setPosition({-3, 1, 0});
    h.step();
    EXPECT_EQ(kit::taggedSurfaceBelow(piece, 5.f, "Respawn"), h.find("Holder"));
    EXPECT_EQ(kit::taggedSurfaceBelow(piece, 1.f, "Respawn"), nullptr);  // out of reach
    piece.transform().setPosition({3, 1, 0});
    h.step();
    EXPECT_EQ(kit::taggedSurfaceBelow(piece, 5.f, "Respawn"), nullptr);  // above an untagged mat
}

}  // namespace
