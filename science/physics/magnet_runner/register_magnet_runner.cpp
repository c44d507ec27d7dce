/*
 * Adds the four Class6 components to the engine's registry, each under "Class6." and its type
 * name.
 */
#include "science/physics/magnet_runner/register_magnet_runner.h"

#include "science/physics/magnet_runner/magnet_runner.h"

void registerMagnetRunnerComponents(engine::Registry& r) {
    r.add<Class6::flipmagnet>("Class6.flipmagnet");
    r.add<Class6::spawnobstacle>("Class6.spawnobstacle");
    r.add<Class6::destroyhimself>("Class6.destroyhimself");
    r.add<Class6::tut>("Class6.tut");
}
