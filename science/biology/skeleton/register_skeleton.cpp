/*
 * Adds six Class6 component types to the registry it is handed, each under a string key that
 * spells out the namespace and type name.
 */
#include "science/biology/skeleton/register_skeleton.h"

#include "science/biology/skeleton/bone_explorer.h"
#include "science/biology/skeleton/skeleton_puzzle.h"

void registerSkeleton(engine::Registry& registry) {
    registry.add<Class6::elementcontainskeleton>("Class6.elementcontainskeleton");
    registry.add<Class6::selectskeleton>("Class6.selectskeleton");
    registry.add<Class6::skullhit>("Class6.skullhit");
    registry.add<Class6::showtext>("Class6.showtext");
    registry.add<Class6::textrend>("Class6.textrend");
    registry.add<Class6::partsshow>("Class6.partsshow");
}
