/*
 * Adds the four behaviours of the equation-catching game to a registry, each under its full Class8
 * name, for the caller's registry only.
 */
#include "maths/numbers/linear_equation_catch/register_linear_equation_catch.h"

#include "maths/numbers/linear_equation_catch/linear_equation_catch.h"

void registerLinearEquationCatch(engine::Registry& registry) {
    registry.add<Class8::c_M82_Manager>("Class8.c_M82_Manager");
    registry.add<Class8::c_M82_Nums>("Class8.c_M82_Nums");
    registry.add<Class8::c_M82_Player>("Class8.c_M82_Player");
    registry.add<Class8::c_M82_Learn>("Class8.c_M82_Learn");
}
