/*
 * Adds the Heron game's four types to the engine's registry, each under its fully qualified name
 * with dots in place of `::`, so renaming a class leaves its registered string unchanged.
 */
#include "maths/geometry/herons_formula/register_herons_formula.h"

#include "maths/geometry/herons_formula/herons_game.h"
#include "maths/geometry/herons_formula/herons_text3d.h"

void registerHeronsFormula(engine::Registry& registry) {
    registry.add<Class9::HeronsFormula::Text3D>("Class9.HeronsFormula.Text3D");
    registry.add<Class9::HeronsFormula::HeronsManager>("Class9.HeronsFormula.HeronsManager");
    registry.add<Class9::HeronsFormula::HeronsTriangleGenerator>(
        "Class9.HeronsFormula.HeronsTriangleGenerator");
    registry.add<Class9::HeronsFormula::DragableNumber>("Class9.HeronsFormula.DragableNumber");
}
