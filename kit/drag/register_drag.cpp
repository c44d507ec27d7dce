/*
 * Adds the six drag component types to a registry. The two holder classes are separate types, so
 * each goes in under its own prefixed name.
 */
#include "kit/drag/register_drag.h"

#include "kit/drag/drag_handles.h"
#include "kit/drag/drag_text.h"
#include "kit/drag/holder.h"
#include "kit/drag/selectbox.h"

void registerDragComponents(engine::Registry& r) {
    r.add<Class6::holder>("Class6.holder");
    r.add<Class7::holder>("Class7.holder");
    r.add<Class7::selectbox>("Class7.selectbox");
    r.add<Class9::DragText>("Class9.DragText");
    r.add<Class9::Dragging>("Class9.Dragging");
    r.add<Class8::Draggers>("Class8.Draggers");
}
