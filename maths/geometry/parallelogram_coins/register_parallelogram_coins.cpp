/*
 * Makes the coin game's behaviours known to the engine registry under dotted names with the
 * Class9.Parallel prefix, the spelling the game's own error messages also use.
 */
#include "maths/geometry/parallelogram_coins/register_parallelogram_coins.h"

#include "maths/geometry/parallelogram_coins/parallelogram_coins.h"

void registerParallelogramCoins(engine::Registry& registry) {
    registry.add<Class9::Parallel::Enums>("Class9.Parallel.Enums");
    registry.add<Class9::Parallel::Collectible>("Class9.Parallel.Collectible");
    registry.add<Class9::Parallel::Spawner>("Class9.Parallel.Spawner");
    registry.add<Class9::Parallel::Parallelogram>("Class9.Parallel.Parallelogram");
    registry.add<Class9::Parallel::Player>("Class9.Parallel.Player");
}
