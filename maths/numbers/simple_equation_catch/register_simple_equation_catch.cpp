/*
 * Adds the four component types of the catch game and its learn panel to the registry, each under
 * its namespace-qualified name.
 */
#include "maths/numbers/simple_equation_catch/register_simple_equation_catch.h"

#include "maths/numbers/simple_equation_catch/simple_equation_catch.h"

void registerSimpleEquationCatch(engine::Registry& registry) {
    registry.add<Class7::c_GameManager>("Class7.c_GameManager");
    registry.add<Class7::c_Valuescript>("Class7.c_Valuescript");
    registry.add<Class7::c_BasketScript>("Class7.c_BasketScript");
    registry.add<Class7::c_SELearnManager>("Class7.c_SELearnManager");
}
