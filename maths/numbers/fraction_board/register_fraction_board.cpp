/*
 * Registers the cell and board types of both grades; the namespace in each name keeps the equally
 * named classes apart.
 */
#include "maths/numbers/fraction_board/register_fraction_board.h"

#include "maths/numbers/fraction_board/board_class6.h"
#include "maths/numbers/fraction_board/board_class7.h"

void registerFractionBoard(engine::Registry& registry) {
    registry.add<Class6::GridCell>("Class6.GridCell");
    registry.add<Class6::BoardManager>("Class6.BoardManager");
    registry.add<Class7::GridCell>("Class7.GridCell");
    registry.add<Class7::BoardManager>("Class7.BoardManager");
}
