/*
 * Adds the three tree and shadow behaviours to the engine registry, each under its
 * namespace-qualified class name.
 */
#include "maths/numbers/tree_shadows/register_tree_shadows.h"

#include "maths/numbers/tree_shadows/tree_shadows.h"

void registerTreeShadows(engine::Registry& registry) {
    registry.add<Class6::TreeManager>("Class6.TreeManager");
    registry.add<Class6::RPManager>("Class6.RPManager");
    registry.add<Class6::RPLearn>("Class6.RPLearn");
}
