/*
 * Registers the grade 6 and grade 7 components of the area and perimeter game, each under its own
 * name. The class names repeat between the grades, so the prefix is what keeps the two sets of
 * entries apart.
 */
#include "maths/geometry/area_perimeter_grid/register_area_perimeter_grid.h"

#include "maths/geometry/area_perimeter_grid/ap_manager.h"
#include "maths/geometry/area_perimeter_grid/grid_manager.h"
#include "maths/geometry/area_perimeter_grid/learn_ap.h"
#include "maths/geometry/area_perimeter_grid/unit_cell.h"

void registerAreaPerimeterGrid(engine::Registry& registry) {
    registry.add<Class6::UnitCell>("Class6.UnitCell");
    registry.add<Class7::UnitCell>("Class7.UnitCell");
    registry.add<Class6::GridManager>("Class6.GridManager");
    registry.add<Class7::GridManager>("Class7.GridManager");
    registry.add<Class6::APManager>("Class6.APManager");
    registry.add<Class7::APManager>("Class7.APManager");
    registry.add<Class6::LearnAP>("Class6.LearnAP");
    registry.add<Class7::LearnAP>("Class7.LearnAP");
}
