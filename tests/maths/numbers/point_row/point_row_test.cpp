// The number lines' row of points: where each point and label lands, under a holder that is
// itself moved and scaled, and a missing label keeping the numbering.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "maths/numbers/common/point_row.h"
#include "tests/kit/support/activity_harness.h"

namespace {

void expectAt(const engine::Vector3& got, const engine::Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(PointRow, PointsStepAlongXUnderAMovedHolderAndLabelsSitBelow) {
    kit_test::ActivityHarness a;
    engine::World& w = a.world();
    engine::GameObject& holder = w.createObject("holder");
    holder.transform().setPosition({3.f, -2.f, 1.f});
    holder.transform().localScale = {2.f, 2.f, 2.f};
    std::vector<engine::GameObject*> labels;
    for (int i = 0; i < 5; ++i) labels.push_back(&w.createObject("label"));
    labels[2] = nullptr;
    const engine::Vector3 start(-7.f, 0.5f, 0.f);
    const auto points = numbers::buildPointRow(w, labels, start, 1.5f, &holder);
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vector3 at = start + engine::Vector3(1.5f * static_cast<float>(i), 0.f, 0.f);
        expectAt(points[i]->transform().position(), at);
        EXPECT_EQ(points[i]->transform().parent(), &holder.transform());
        if (labels[i]) expectAt(labels[i]->transform().position(), at - engine::Vector3(0.f, 1.f, 0.f));
    }
    // Moving the holder carries the row.
    holder.transform().setPosition({4.f, -2.f, 1.f});
    expectAt(points[0]->transform().position(), start + engine::Vector3(1.f, 0.f, 0.f));
}

TEST(PointRow, NoLabelsNoPoints) {
    kit_test::ActivityHarness a;
    EXPECT_TRUE(numbers::buildPointRow(a.world(), {}, {0.f, 0.f, 0.f}, 1.f, nullptr).empty());
}

}  // namespace
