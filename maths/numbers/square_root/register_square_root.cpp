/*
 * Adds the square root game's manager, digit cube and learn panel to the registry under their
 * qualified names.
 */
#include "maths/numbers/square_root/register_square_root.h"

#include "maths/numbers/square_root/square_root.h"

void registerSquareRoot(engine::Registry& registry) {
    registry.add<Class8::SquareClass8::SquareManager>("Class8.SquareClass8.SquareManager");
    registry.add<Class8::SquareNumber>("Class8.SquareNumber");
    registry.add<Class8::SquareLearn>("Class8.SquareLearn");
}
