/*
 * Registers the solid shapes' components: the property holder, the quiz, the learn screen, and a
 * separate rotation type for each of Class8 and Class9.
 */
#include "maths/geometry/solid_shapes/register_solid_shapes.h"

#include "maths/geometry/solid_shapes/solid_shapes.h"

void registerSolidShapes(engine::Registry& registry) {
    registry.add<Class8::PropertyDecider>("Class8.PropertyDecider");
    registry.add<Class8::ShapeManager>("Class8.ShapeManager");
    registry.add<Class8::VSSLearn>("Class8.VSSLearn");
    registry.add<Class8::RotationManager>("Class8.RotationManager");
    registry.add<Class9::RotationManager>("Class9.RotationManager");
}
