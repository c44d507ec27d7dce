/*
 * Enters the digestion lesson's learn and puzzle types in the registry, each under a string that
 * joins its namespace and class name with a dot.
 */
#include "science/biology/digestion/register_digestion.h"

#include "science/biology/digestion/digestion_learn.h"
#include "science/biology/digestion/digestion_puzzle.h"

void registerDigestion(engine::Registry& registry) {
    registry.add<Class7::elementcontaindig>("Class7.elementcontaindig");
    registry.add<Class7::selectboxdig>("Class7.selectboxdig");
    registry.add<Class7::snapdig>("Class7.snapdig");
    registry.add<Class7::digestivelearn>("Class7.digestivelearn");
    registry.add<Class7::hitpart>("Class7.hitpart");
}
