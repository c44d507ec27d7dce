/*
 * Lays out a number line by moving one position along x, making a point at each stop and bringing
 * that stop's label below it.
 */
#include "maths/numbers/common/point_row.h"

#include <string>

#include "engine/core/transform.h"

namespace numbers {

std::vector<engine::GameObject*> buildPointRow(engine::World& world,
                                               const std::vector<engine::GameObject*>& labels,
                                               const engine::Vector3& start, float gap,
                                               engine::GameObject* holder) {
    std::vector<engine::GameObject*> points;
    points.reserve(labels.size());
    engine::Vector3 at = start;
    for (size_t i = 0; i < labels.size(); ++i) {
        // The gap is added before each point but the first: start x 2 and gap 3 give 2, 5, 8.
        if (i > 0) at = at + engine::Vector3(gap, 0.f, 0.f);
        engine::GameObject& point = world.createObject("Point" + std::to_string(i));
        point.transform().setPosition(at);
        // The position is set first, because parenting keeps the world place the point has by
        // then.
        if (holder) point.setParent(holder, true);
        if (labels[i]) labels[i]->transform().setPosition(at - engine::Vector3(0.f, 1.f, 0.f));
        points.push_back(&point);
    }
    return points;
}

}  // namespace numbers
