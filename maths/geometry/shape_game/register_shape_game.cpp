/*
 * Registers the shape game's angle drawer, its game manager and the two learn panels, which share
 * the name UESLearn and are told apart by their Class6 and Class8 prefixes.
 */
#include "maths/geometry/shape_game/register_shape_game.h"

#include "maths/geometry/shape_game/angle_creator.h"
#include "maths/geometry/shape_game/ues_learn.h"
#include "maths/geometry/shape_game/ues_manager.h"

void registerShapeGame(engine::Registry& registry) {
    registry.add<Class6::AngleCreator>("Class6.AngleCreator");
    registry.add<Class6::UESManager>("Class6.UESManager");
    registry.add<Class6::UESLearn>("Class6.UESLearn");
    registry.add<Class8::UESLearn>("Class8.UESLearn");
}
