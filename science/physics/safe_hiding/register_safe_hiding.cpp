/*
 * Adds the hiding game's three behaviours to a registry, each under its Class8-prefixed type name.
 */
#include "science/physics/safe_hiding/register_safe_hiding.h"

#include "science/physics/safe_hiding/safe_hiding.h"

void registerSafeHidingComponents(engine::Registry& r) {
    r.add<Class8::hitpoint>("Class8.hitpoint");
    r.add<Class8::playermove>("Class8.playermove");
    r.add<Class8::Playerclick>("Class8.Playerclick");
}
