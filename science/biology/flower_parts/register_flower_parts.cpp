/*
 * Enters the flower puzzle's checker, piece and snap types and the learn view in the registry
 * under their dotted class names.
 */
#include "science/biology/flower_parts/register_flower_parts.h"

#include "science/biology/flower_parts/flower_puzzle.h"

void registerFlowerParts(engine::Registry& registry) {
    registry.add<Class6::elementcontainrep>("Class6.elementcontainrep");
    registry.add<Class6::selectboxrep>("Class6.selectboxrep");
    registry.add<Class6::snaprep>("Class6.snaprep");
    registry.add<Class6::plantLearnScript>("Class6.plantLearnScript");
}
