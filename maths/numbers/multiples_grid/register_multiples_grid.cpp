/*
 * Puts the tile, the game manager and the learn panel of the multiples grid into the engine's
 * registry under their full dotted names.
 */
#include "maths/numbers/multiples_grid/register_multiples_grid.h"

#include "maths/numbers/multiples_grid/multiples_grid.h"

void registerMultiplesGrid(engine::Registry& registry) {
    using namespace Class6::PlayingWithNumbers;
    registry.add<c_NumberValue>("Class6.PlayingWithNumbers.c_NumberValue");
    registry.add<c_gameManager>("Class6.PlayingWithNumbers.c_gameManager");
    registry.add<c_LearnManager>("Class6.PlayingWithNumbers.c_LearnManager");
}
