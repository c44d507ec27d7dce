/*
 * Makes the integer line's components, from the points and the character to the game and learn
 * panel, known to the engine registry by name.
 */
#include "maths/numbers/integer_line/register_integer_line.h"

#include "maths/numbers/integer_line/integer_line.h"

void registerIntegerLine(engine::Registry& registry) {
    registry.add<Class6::IntegerGameChar>("Class6.IntegerGameChar");
    registry.add<Class6::Integerpoints>("Class6.Integerpoints");
    registry.add<Class6::integerJump>("Class6.integerJump");
    registry.add<Class6::c_M66Manager>("Class6.c_M66Manager");
    registry.add<Class6::c_M66Learn>("Class6.c_M66Learn");
}
