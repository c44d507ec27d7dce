/*
 * Adds the four Class8 components to the engine's registry, each under "Class8." and its type
 * name.
 */
#include "science/physics/mirror_levels/register_mirror_levels.h"

#include "science/physics/mirror_levels/mirror_levels.h"

void registerMirrorLevelsComponents(engine::Registry& r) {
    r.add<Class8::ray>("Class8.ray");
    r.add<Class8::raylist>("Class8.raylist");
    r.add<Class8::sliderval>("Class8.sliderval");
    r.add<Class8::win>("Class8.win");
}
