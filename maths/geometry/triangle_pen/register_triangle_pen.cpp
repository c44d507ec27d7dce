/*
 * Enters the pen exercise's components in the registry under names that spell out their
 * namespaces, such as "Class9.triangle.MeshGenrator" and "Class9.Triangles".
 */
#include "maths/geometry/triangle_pen/register_triangle_pen.h"

#include "maths/geometry/triangle_pen/triangle_pen.h"

void registerTrianglePen(engine::Registry& registry) {
    registry.add<Class9::triangle::MeshGenrator>("Class9.triangle.MeshGenrator");
    registry.add<Class9::triangle::Rotatteanddraw>("Class9.triangle.Rotatteanddraw");
    registry.add<Class9::Triangles>("Class9.Triangles");
}
