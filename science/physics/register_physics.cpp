/*
 * Gathers the physics activities' registrations behind a single call, so a caller needs to know
 * one function and not the header of each activity. The same registry is handed by reference to
 * one activity after another, and each adds its own component types to it. An activity takes part
 * only if it has both its include and its call here.
 */
#include "science/physics/register_physics.h"

#include "science/physics/balloon_hail/register_balloon_hail.h"
#include "science/physics/circuit_building/register_circuit_building.h"
#include "science/physics/circuit_chapter/register_circuit_chapter.h"
#include "science/physics/conducting_liquids/register_conducting_liquids.h"
#include "science/physics/friction_runner/register_friction_runner.h"
#include "science/physics/gravitation_jumps/register_gravitation_jumps.h"
#include "science/physics/heat/register_heat.h"
#include "science/physics/lens_levels/register_lens_levels.h"
#include "science/physics/magnet_runner/register_magnet_runner.h"
#include "science/physics/mirror_levels/register_mirror_levels.h"
#include "science/physics/momentum_cars/register_momentum_cars.h"
#include "science/physics/motion_kinds/register_motion_kinds.h"
#include "science/physics/motion_time_cars/register_motion_time_cars.h"
#include "science/physics/push_game/register_push_game.h"
#include "science/physics/reflection_rays/register_reflection_rays.h"
#include "science/physics/rocket_speed/register_rocket_speed.h"
#include "science/physics/safe_hiding/register_safe_hiding.h"
#include "science/physics/solar_system/register_solar_system.h"
#include "science/physics/sound_shooter/register_sound_shooter.h"
#include "science/physics/sound_waves/register_sound_waves.h"
#include "science/physics/wind_and_boat/register_wind_and_boat.h"
#include "science/physics/work_energy_apples/register_work_energy_apples.h"

// Works purely by delegation: no component is named here, and the names are chosen inside each
// activity's own function. For example, the reflection rays call adds nineteen types, nine for
// each of two grades plus one room type, while the rocket speed call adds eight. An activity left
// out of this list still compiles, but this call would not register its types.
void registerPhysicsActivityComponents(engine::Registry& registry) {
    registerBalloonHailComponents(registry);
    registerCircuitBuildingComponents(registry);
    registerCircuitChapterComponents(registry);
    registerConductingLiquidsComponents(registry);
    registerFrictionRunnerComponents(registry);
    registerGravitationJumpsComponents(registry);
    registerHeatComponents(registry);
    registerLensLevelsComponents(registry);
    registerMagnetRunnerComponents(registry);
    registerMirrorLevelsComponents(registry);
    registerMotionKindsComponents(registry);
    registerMomentumCarsComponents(registry);
    registerMotionTimeCarsComponents(registry);
    registerPushGameComponents(registry);
    registerReflectionRaysComponents(registry);
    registerRocketSpeedComponents(registry);
    registerSafeHidingComponents(registry);
    registerSolarSystemComponents(registry);
    registerSoundShooterComponents(registry);
    registerSoundWavesComponents(registry);
    registerWindAndBoatComponents(registry);
    registerWorkEnergyApplesComponents(registry);
}
