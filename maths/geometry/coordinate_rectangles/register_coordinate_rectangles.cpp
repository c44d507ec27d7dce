/*
 * Registers the corner-marking game and its learn panel under their namespaced names.
 */
#include "maths/geometry/coordinate_rectangles/register_coordinate_rectangles.h"

#include "maths/geometry/coordinate_rectangles/coordinate_rectangles.h"

void registerCoordinateRectangles(engine::Registry& registry) {
    registry.add<Class9::CoordinateGeometry>("Class9.CoordinateGeometry");
    registry.add<Class9::CoordiateLearn>("Class9.CoordiateLearn");
}
