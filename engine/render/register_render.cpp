/*
 * Adds nine component types to the given registry, each under a string equal to its class name.
 * Those strings are what scene data refers to, so changing one breaks the data that uses it.
 */
#include "engine/render/register_render.h"

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

void registerRenderComponents(Registry& r) {
    r.add<Camera>("Camera");
    r.add<MeshFilter>("MeshFilter");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<LineRenderer>("LineRenderer");
    r.add<TextMesh>("TextMesh");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<Animator>("Animator");
    r.add<Light>("Light");
    r.add<WindZone>("WindZone");
}

}  // namespace engine
