/*
 * Gathers the registration of the geometry activities behind one call. A single registry is passed
 * by reference through one function per activity folder, and each of those adds its own component
 * types to it. Nothing is kept here between calls, and no result comes back, so the caller learns
 * nothing from this function about a registration that did not succeed.
 */
#include "maths/geometry/register_geometry.h"

#include "maths/geometry/angle_pairs/register_angle_pairs.h"
#include "maths/geometry/angle_pieces/register_angle_pieces.h"
#include "maths/geometry/angle_values/register_angle_values.h"
#include "maths/geometry/area_perimeter_grid/register_area_perimeter_grid.h"
#include "maths/geometry/circle_theorems/register_circle_theorems.h"
#include "maths/geometry/common/register_polygon_creator.h"
#include "maths/geometry/congruence/register_congruence.h"
#include "maths/geometry/coordinate_rectangles/register_coordinate_rectangles.h"
#include "maths/geometry/euclid_links/register_euclid_links.h"
#include "maths/geometry/gift_wrap/register_gift_wrap.h"
#include "maths/geometry/herons_formula/register_herons_formula.h"
#include "maths/geometry/paint_cans/register_paint_cans.h"
#include "maths/geometry/parallelogram_coins/register_parallelogram_coins.h"
#include "maths/geometry/polygon_sorting/register_polygon_sorting.h"
#include "maths/geometry/quadrilateral_naming/register_quadrilateral_naming.h"
#include "maths/geometry/quadrilateral_puzzle/register_quadrilateral_puzzle.h"
#include "maths/geometry/shape_game/register_shape_game.h"
#include "maths/geometry/shape_info_panels/register_shape_info_panels.h"
#include "maths/geometry/solid_shapes/register_solid_shapes.h"
#include "maths/geometry/symmetry_halves/register_symmetry_halves.h"
#include "maths/geometry/triangle_angles/register_triangle_angles.h"
#include "maths/geometry/triangle_pen/register_triangle_pen.h"

// A new activity needs both its include above and its call here. Leaving out the call still
// compiles, but this function then no longer registers that activity's types.
void registerGeometryComponents(engine::Registry& registry) {
    registerPolygonCreator(registry);
    registerShapeGame(registry);
    registerAreaPerimeterGrid(registry);
    registerQuadrilateralNaming(registry);
    registerHeronsFormula(registry);
    registerShapeInfoPanels(registry);
    // Covers the Class8 and the Class9 types together, so neither class needs a call of its own.
    // The shape game, the info panels and the solid shapes work the same way.
    registerQuadrilateralPuzzle(registry);
    registerGiftWrap(registry);
    registerCircleTheorems(registry);
    registerCoordinateRectangles(registry);
    registerParallelogramCoins(registry);
    registerSymmetryHalves(registry);
    registerPolygonSorting(registry);
    registerSolidShapes(registry);
    registerAngleValues(registry);
    registerAnglePairs(registry);
    registerTriangleAngles(registry);
    registerCongruence(registry);
    registerPaintCans(registry);
    registerAnglePieces(registry);
    registerEuclidLinks(registry);
    registerTrianglePen(registry);
}
