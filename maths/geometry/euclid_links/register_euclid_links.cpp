/*
 * Adds three Class9 types to the registry it is handed, each under its own dotted name.
 */
#include "maths/geometry/euclid_links/register_euclid_links.h"

#include "maths/geometry/euclid_links/euclid_links.h"

void registerEuclidLinks(engine::Registry& registry) {
    registry.add<Class9::c_Linkscript>("Class9.c_Linkscript");
    registry.add<Class9::c_M95_Manager>("Class9.c_M95_Manager");
    registry.add<Class9::c_M95_Learn>("Class9.c_M95_Learn");
}
