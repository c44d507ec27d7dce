/*
 * Adds the three polygon creators to the registry, each under its namespace and class name joined
 * by dots.
 */
#include "maths/geometry/common/register_polygon_creator.h"

#include "maths/geometry/common/polygon_creator.h"

void registerPolygonCreator(engine::Registry& registry) {
    registry.add<Class6::PolygonCreator>("Class6.PolygonCreator");
    registry.add<Class8::PolygonCreator>("Class8.PolygonCreator");
    registry.add<Class9::Quardrilaterals::PolygonCreator>("Class9.Quardrilaterals.PolygonCreator");
}
