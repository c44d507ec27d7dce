/*
 * Looks the AR camera up in the world on each call, caching nothing.
 */
#include "engine/ar/ar_camera.h"

#include "engine/core/world.h"

namespace engine {

ArCamera* ArCamera::current() {
    return engine::world().findObjectOfType<ArCamera>();
}

}  // namespace engine
