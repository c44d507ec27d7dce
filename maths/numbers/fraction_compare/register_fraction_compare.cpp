/*
 * Adds the four behaviours of the fraction comparison to the registry, each under a string name
 * with its Class7 prefix.
 */
#include "maths/numbers/fraction_compare/register_fraction_compare.h"

#include "maths/numbers/fraction_compare/fraction_compare.h"

void registerFractionCompare(engine::Registry& registry) {
    registry.add<Class7::Lists>("Class7.Lists");
    registry.add<Class7::DragAndDrop>("Class7.DragAndDrop");
    registry.add<Class7::Health>("Class7.Health");
    registry.add<Class7::Score>("Class7.Score");
}
