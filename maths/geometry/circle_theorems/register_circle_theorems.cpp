/*
 * Registers the circle theorem quiz and its learn pager under their grade 9 names.
 */
#include "maths/geometry/circle_theorems/register_circle_theorems.h"

#include "maths/geometry/circle_theorems/circle_theorems.h"

void registerCircleTheorems(engine::Registry& registry) {
    registry.add<Class9::circles::CirclesManager>("Class9.circles.CirclesManager");
    registry.add<Class9::CirclesLearn>("Class9.CirclesLearn");
}
