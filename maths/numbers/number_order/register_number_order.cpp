/*
 * Adds the number-ordering game's types to the registry: the number holder, the game, the
 * draggable piece and the sorting lesson.
 */
#include "maths/numbers/number_order/register_number_order.h"

#include "maths/numbers/number_order/number_order.h"

void registerNumberOrder(engine::Registry& registry) {
    registry.add<Class6::NumberContainer>("Class6.NumberContainer");
    registry.add<Class6::AscendingDescending>("Class6.AscendingDescending");
    registry.add<Class6::selectNumbers>("Class6.selectNumbers");
    registry.add<Class6::AscendingDescendingLearn>("Class6.AscendingDescendingLearn");
}
