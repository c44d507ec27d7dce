/*
 * Registers the naming game and its learn panel, each under its namespace path written with dots,
 * in the registry passed in.
 */
#include "maths/geometry/quadrilateral_naming/register_quadrilateral_naming.h"

#include "maths/geometry/quadrilateral_naming/quardrilaterals_level1.h"

void registerQuadrilateralNaming(engine::Registry& registry) {
    registry.add<Class9::Quardrilaterals::QuardrilateralsLevel1>(
        "Class9.Quardrilaterals.QuardrilateralsLevel1");
    registry.add<Class9::Quardrilaterals::QuardrilateralsLearn>(
        "Class9.Quardrilaterals.QuardrilateralsLearn");
}
