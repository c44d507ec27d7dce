/*
 * Adds the three momentum car behaviours to the given registry, each under its namespace-qualified
 * string name.
 */
#include "science/physics/momentum_cars/register_momentum_cars.h"

#include "science/physics/momentum_cars/momentum_cars.h"

void registerMomentumCarsComponents(engine::Registry& r) {
    r.add<Class9::c_99_manager2>("Class9.c_99_manager2");
    r.add<Class9::c_99_UI>("Class9.c_99_UI");
    r.add<Class9::c_99_Learn>("Class9.c_99_Learn");
}
