/*
 * Adds the gravitation jump's six components to the engine's registry, from the ball and its
 * question to the helicopter and platforms, each under its dotted Class9 name.
 */
#include "science/physics/gravitation_jumps/register_gravitation_jumps.h"

#include "science/physics/gravitation_jumps/gravitation_jumps.h"

void registerGravitationJumpsComponents(engine::Registry& r) {
    r.add<Class9::ballmovement>("Class9.ballmovement");
    r.add<Class9::randomquestion>("Class9.randomquestion");
    r.add<Class9::forcemovement>("Class9.forcemovement");
    r.add<Class9::helicopter>("Class9.helicopter");
    r.add<Class9::platformheight>("Class9.platformheight");
    r.add<Class9::movemagnet>("Class9.movemagnet");
}
