/*
 * Adds the three Class9 angle piece components to the given registry, each under its own text
 * name.
 */
#include "maths/geometry/angle_pieces/register_angle_pieces.h"

#include "maths/geometry/angle_pieces/angle_pieces.h"

void registerAnglePieces(engine::Registry& registry) {
    registry.add<Class9::selectbox>("Class9.selectbox");
    registry.add<Class9::LinesAndAngles>("Class9.LinesAndAngles");
    registry.add<Class9::LineAndAngleLearn>("Class9.LineAndAngleLearn");
}
