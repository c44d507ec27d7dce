/*
 * Registers the balloon flight's seven behaviours under their Class9-qualified names. The structs
 * variouspoints and dialogbox are left out because they are plain records, not behaviours.
 */
#include "science/physics/balloon_hail/register_balloon_hail.h"

#include "science/physics/balloon_hail/balloon_hail.h"

void registerBalloonHailComponents(engine::Registry& r) {
    r.add<Class9::flying>("Class9.flying");
    r.add<Class9::Stonehales>("Class9.Stonehales");
    r.add<Class9::hills>("Class9.hills");
    r.add<Class9::basket>("Class9.basket");
    r.add<Class9::collectables>("Class9.collectables");
    r.add<Class9::textanim>("Class9.textanim");
    r.add<Class9::stones>("Class9.stones");
}
