/*
 * Adds the gift-wrap game and its learn panel to the registry under their dotted names.
 */
#include "maths/geometry/gift_wrap/register_gift_wrap.h"

#include "maths/geometry/gift_wrap/gift_wrap.h"

void registerGiftWrap(engine::Registry& registry) {
    registry.add<Class9::c_M913_Manager>("Class9.c_M913_Manager");
    registry.add<Class9::c_M913_Learn>("Class9.c_M913_Learn");
}
