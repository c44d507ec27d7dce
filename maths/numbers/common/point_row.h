#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/vector3.h"

namespace numbers {

// The points of a number line, one empty object per label: the first at `start`, each next `gap`
// further along x, each under `holder` (when given) keeping its world place, and each label moved
// to 1 below its point. Point i stands for label i; a missing label still gets its point, so the
// numbering holds.
std::vector<engine::GameObject*> buildPointRow(engine::World& world,
                                               const std::vector<engine::GameObject*>& labels,
                                               const engine::Vector3& start, float gap,
                                               engine::GameObject* holder);

}  // namespace numbers
