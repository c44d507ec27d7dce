/*
 * Makes the paint-can behaviours known to the engine registry, each under its C++ name with a dot
 * after the namespace.
 */
#include "maths/geometry/paint_cans/register_paint_cans.h"

#include "maths/geometry/paint_cans/paint_cans.h"

void registerPaintCans(engine::Registry& registry) {
    registry.add<Class8::c_M811_Manager>("Class8.c_M811_Manager");
    registry.add<Class8::c_M811_Button3D>("Class8.c_M811_Button3D");
    registry.add<Class8::c_M811_RoomCreator>("Class8.c_M811_RoomCreator");
    registry.add<Class8::c_M811_paintBrush>("Class8.c_M811_paintBrush");
}
