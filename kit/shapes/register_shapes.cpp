/*
 * Adds the shape components to a registry under namespace-qualified names, which keep the two
 * MeshDrawer types apart.
 */
#include "kit/shapes/register_shapes.h"

#include "kit/shapes/book_page.h"
#include "kit/shapes/mesh_drawer.h"
#include "kit/shapes/room_maker.h"

void registerShapeComponents(engine::Registry& r) {
    r.add<Class9::BookPage>("Class9.BookPage");
    r.add<Class8::MeshDrawer>("Class8.MeshDrawer");
    r.add<Class9::MeshDrawer>("Class9.MeshDrawer");
    r.add<Class8::RoomMaker>("Class8.RoomMaker");
}
