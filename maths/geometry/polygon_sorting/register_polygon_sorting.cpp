/*
 * Enters seven Class6 types in the registry passed in, pairing each with a string spelled by hand,
 * so renaming a type does not change the name it is registered under.
 */
#include "maths/geometry/polygon_sorting/register_polygon_sorting.h"

#include "maths/geometry/polygon_sorting/polygon_sorting.h"

void registerPolygonSorting(engine::Registry& registry) {
    registry.add<Class6::sorting>("Class6.sorting");
    registry.add<Class6::applyforce>("Class6.applyforce");
    registry.add<Class6::tableforce>("Class6.tableforce");
    registry.add<Class6::Click_Geo>("Class6.Click_Geo");
    registry.add<Class6::NUM_Geo>("Class6.NUM_Geo");
    registry.add<Class6::Touch_Geo>("Class6.Touch_Geo");
    registry.add<Class6::geometrylearn>("Class6.geometrylearn");
}
