/*
 * Adds the four number-line types to the engine's registry, each under a text name that carries
 * the Class6 prefix.
 */
#include "maths/numbers/number_line/register_number_line.h"

#include "maths/numbers/number_line/number_line.h"

void registerNumberLine(engine::Registry& registry) {
    registry.add<Class6::linemanager>("Class6.linemanager");
    registry.add<Class6::points>("Class6.points");
    registry.add<Class6::jump>("Class6.jump");
    registry.add<Class6::howerwholeno>("Class6.howerwholeno");
}
