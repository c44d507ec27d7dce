/*
 * Puts the components of the money-life game into the engine's registry, each under a fixed string
 * name that starts with "Class8.".
 */
#include "maths/numbers/money_life/register_money_life.h"

#include "maths/numbers/money_life/money_life.h"
#include "maths/numbers/money_life/town_walker.h"

void registerMoneyLife(engine::Registry& registry) {
    registry.add<Class8::MasterScript>("Class8.MasterScript");
    registry.add<Class8::TaskControl>("Class8.TaskControl");
    registry.add<Class8::SpotCheck>("Class8.SpotCheck");
    registry.add<Class8::TownWalker>("Class8.TownWalker");
}
