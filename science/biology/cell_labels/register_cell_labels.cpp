/*
 * Registers the cell-label behaviours under dotted names that repeat their C++ namespaces.
 * DragDrop is left out: it is the base of LinkPiece1 and has no declare of its own.
 */
#include "science/biology/cell_labels/register_cell_labels.h"

#include "science/biology/cell_labels/cell_labels.h"

void registerCellLabels(engine::Registry& registry) {
    registry.add<Class9::cells::LinkPiece1>("Class9.cells.LinkPiece1");
    registry.add<Class9::objectholder>("Class9.objectholder");
    registry.add<Class9::result>("Class9.result");
    registry.add<Class9::FundamentalUnitOfLife::FundamentalUnitOfLifeLearn>(
        "Class9.FundamentalUnitOfLife.FundamentalUnitOfLifeLearn");
}
