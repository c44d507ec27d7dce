/*
 * Makes the Class8 manager and learn components known to the engine registry by name.
 */
#include "maths/numbers/expression_boxes/register_expression_boxes.h"

#include "maths/numbers/expression_boxes/expression_boxes.h"

void registerExpressionBoxes(engine::Registry& registry) {
    registry.add<Class8::c_M89_Manager>("Class8.c_M89_Manager");
    registry.add<Class8::c_M89_Learn>("Class8.c_M89_Learn");
}
