#include "science/physics/register_physics.h"

#include "science/physics/circuit_building/register_circuit_building.h"
#include "science/physics/circuit_chapter/register_circuit_chapter.h"
#include "science/physics/conducting_liquids/register_conducting_liquids.h"
#include "science/physics/friction_runner/register_friction_runner.h"
#include "science/physics/heat/register_heat.h"
#include "science/physics/lens_levels/register_lens_levels.h"
#include "science/physics/mirror_levels/register_mirror_levels.h"
#include "science/physics/push_game/register_push_game.h"
#include "science/physics/reflection_rays/register_reflection_rays.h"

void registerPhysicsActivityComponents(engine::Registry& registry) {
    registerCircuitBuildingComponents(registry);
    registerCircuitChapterComponents(registry);
    registerConductingLiquidsComponents(registry);
    registerFrictionRunnerComponents(registry);
    registerHeatComponents(registry);
    registerLensLevelsComponents(registry);
    registerMirrorLevelsComponents(registry);
    registerPushGameComponents(registry);
    registerReflectionRaysComponents(registry);
}
