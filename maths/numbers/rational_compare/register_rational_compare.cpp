/*
 * Adds the rational number manager and its draggable piece to the registry under dotted forms of
 * their C++ names.
 */
#include "maths/numbers/rational_compare/register_rational_compare.h"

#include "maths/numbers/rational_compare/rational_compare.h"

void registerRationalCompare(engine::Registry& registry) {
    registry.add<Class8::RationalNumbers::RationalNumbersManager>(
        "Class8.RationalNumbers.RationalNumbersManager");
    registry.add<Class8::RationalNumbers::DragDrop>("Class8.RationalNumbers.DragDrop");
}
