/*
 * Registers the component types of the quadrilateral puzzle with the engine's registry, each under
 * a text name, for two namespaces, Class8 and Class9, that have separate types with partly the
 * same names.
 */
#include "maths/geometry/quadrilateral_puzzle/register_quadrilateral_puzzle.h"

#include "maths/geometry/quadrilateral_puzzle/quadrilateral_puzzle.h"

void registerQuadrilateralPuzzle(engine::Registry& registry) {
    registry.add<Class8::DragDrop>("Class8.DragDrop");
    registry.add<Class8::DragPieces>("Class8.DragPieces");
    registry.add<Class8::ObjectBehavior>("Class8.ObjectBehavior");
    registry.add<Class8::UQManager>("Class8.UQManager");
    registry.add<Class8::LinkPiece>("Class8.LinkPiece");
    registry.add<Class8::LinkPiece1>("Class8.LinkPiece1");
    // This type sits directly in Class9, while the four after it are in the nested namespace
    // Quardrilaterals. Each string follows the C++ qualified name, spelling included, with dots
    // for the double colons.
    registry.add<Class9::DragDrop>("Class9.DragDrop");
    registry.add<Class9::Quardrilaterals::DragPieces>("Class9.Quardrilaterals.DragPieces");
    registry.add<Class9::Quardrilaterals::ObjectBehavior>("Class9.Quardrilaterals.ObjectBehavior");
    registry.add<Class9::Quardrilaterals::UQManager>("Class9.Quardrilaterals.UQManager");
    registry.add<Class9::Quardrilaterals::LinkPiece>("Class9.Quardrilaterals.LinkPiece");
}
