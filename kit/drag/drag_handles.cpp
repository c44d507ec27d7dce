/*
 * Stores a Draggers handle's position in initpos when it starts.
 */
#include "kit/drag/drag_handles.h"

#include "engine/core/transform.h"

void Class8::Draggers::start() {
    initpos = transform().position();
}
