/*
 * Adds the fraction tile, tile record, game and learn panel to the registry under their
 * namespace-qualified names.
 */
#include "maths/numbers/decimal_tiles/register_decimal_tiles.h"

#include "maths/numbers/decimal_tiles/decimal_tiles.h"

void registerDecimalTiles(engine::Registry& registry) {
    registry.add<Class6::FractionClass>("Class6.FractionClass");
    registry.add<Class6::Propert>("Class6.Propert");
    registry.add<Class6::DecimalScript>("Class6.DecimalScript");
    registry.add<Class6::DecimalLearn>("Class6.DecimalLearn");
}
