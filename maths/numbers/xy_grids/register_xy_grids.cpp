/*
 * Registers the number cell, the equation game and the learn panel, under names prefixed with
 * Class6.
 */
#include "maths/numbers/xy_grids/register_xy_grids.h"

#include "maths/numbers/xy_grids/xy_grids.h"

void registerXyGrids(engine::Registry& registry) {
    registry.add<Class6::c_Number>("Class6.c_Number");
    registry.add<Class6::c_M611Manager>("Class6.c_M611Manager");
    registry.add<Class6::c_M611_Learn>("Class6.c_M611_Learn");
}
