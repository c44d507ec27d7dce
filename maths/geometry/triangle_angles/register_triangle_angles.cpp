/*
 * Enters the four Class7 components in the registry, each under a text name made of "Class7." and
 * its class name.
 */
#include "maths/geometry/triangle_angles/register_triangle_angles.h"

#include "maths/geometry/triangle_angles/triangle_angles.h"

void registerTriangleAngles(engine::Registry& registry) {
    registry.add<Class7::anglevalues>("Class7.anglevalues");
    registry.add<Class7::TriangleGenerator>("Class7.TriangleGenerator");
    registry.add<Class7::TriangleLearn>("Class7.TriangleLearn");
    registry.add<Class7::formangles>("Class7.formangles");
}
