/*
 * Adds the proportion ships manager, ship and learn spot to the registry under dotted forms of
 * their C++ names.
 */
#include "maths/numbers/proportion_ships/register_proportion_ships.h"

#include "maths/numbers/proportion_ships/proportion_ships.h"

void registerProportionShips(engine::Registry& registry) {
    registry.add<Class8::InverseManager>("Class8.InverseManager");
    registry.add<Class8::ShipController>("Class8.ShipController");
    registry.add<Class8::InverseLearn>("Class8.InverseLearn");
}
