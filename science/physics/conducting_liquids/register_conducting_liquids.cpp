/*
 * Adds the three conducting-liquids components to the engine's registry, each under a dotted name
 * made of its namespace and class name.
 */
#include "science/physics/conducting_liquids/register_conducting_liquids.h"

#include "science/physics/conducting_liquids/c_814_manager.h"
#include "science/physics/conducting_liquids/c_liquids.h"

void registerConductingLiquidsComponents(engine::Registry& r) {
    r.add<Class8::c_Liquids>("Class8.c_Liquids");
    r.add<Class8::c_814_Manager>("Class8.c_814_Manager");
    r.add<Class8::c_814_Learn>("Class8.c_814_Learn");
}
