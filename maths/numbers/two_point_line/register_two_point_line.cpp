/*
 * Adds the line game and its learn dialogue to the engine registry under their class names.
 */
#include "maths/numbers/two_point_line/register_two_point_line.h"

#include "maths/numbers/two_point_line/two_point_line.h"

void registerTwoPointLine(engine::Registry& registry) {
    registry.add<Class9::c_M94_Manager>("Class9.c_M94_Manager");
    registry.add<Class9::LinearEquationLearn>("Class9.LinearEquationLearn");
}
