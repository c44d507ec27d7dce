/*
 * Aligns a label with the main camera, leaving it as it was while there is none.
 */
#include "kit/movers/billboards.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace kit {

template <bool atCreation>
void Billboard<atCreation>::face() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Transform& c = camera->transform();
    engine::Transform& t = transform();
    // Aims along the camera's view direction, not at the camera, so labels at different places
    // stay parallel.
    t.lookAt(t.position() + c.forward(), c.up());
}

template class Billboard<true>;
template class Billboard<false>;

}  // namespace kit
