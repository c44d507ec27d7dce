/*
 * Adds the seven Class7 components to the engine's registry, each under a string made of "Class7."
 * and its type name.
 */
#include "science/physics/lens_levels/register_lens_levels.h"

#include "science/physics/lens_levels/lens_levels.h"

void registerLensLevelsComponents(engine::Registry& r) {
    r.add<Class7::ray>("Class7.ray");
    r.add<Class7::fianl>("Class7.fianl");
    r.add<Class7::clocklens>("Class7.clocklens");
    r.add<Class7::canvasui>("Class7.canvasui");
    r.add<Class7::loadlevel>("Class7.loadlevel");
    r.add<Class7::LevelControl_Lens>("Class7.LevelControl_Lens");
    r.add<Class7::lenslearn>("Class7.lenslearn");
}
