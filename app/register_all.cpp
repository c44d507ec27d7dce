/*
 * Passes one registry through the registration function of each engine and app module, so that
 * component types can be looked up by the names scenes use.
 */
#include "app/register_all.h"

#include "construction/register_construction.h"
#include "engine/ar/register_ar.h"
#include "engine/audio/register_audio.h"
#include "engine/input/register_input.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render.h"
#include "engine/ui/register_ui.h"
#include "kit/register_kit.h"
#include "maths/geometry/register_geometry.h"
#include "maths/numbers/register_numbers.h"
#include "science/biology/register_biology.h"
#include "science/chemistry/register_chemistry.h"
#include "science/physics/register_physics.h"
#include "shell/register_shell.h"

namespace orrery {

// App::start() calls this before it loads a scene. A module without a call here leaves its
// components unknown to the registry, so a new module needs its own line, in addition to its
// include above.
void registerAllComponents(engine::Registry& registry) {
    engine::registerRenderComponents(registry);
    engine::registerPhysicsComponents(registry);
    engine::registerUiComponents(registry);
    engine::registerInputComponents(registry);
    engine::registerAudioComponents(registry);
    engine::registerArComponents(registry);
    registerShellComponents(registry);
    registerKitComponents(registry);
    registerConstructionComponents(registry);
    registerNumbersComponents(registry);
    registerGeometryComponents(registry);
    registerPhysicsActivityComponents(registry);
    registerChemistryComponents(registry);
    registerBiologyComponents(registry);
}

}  // namespace orrery
