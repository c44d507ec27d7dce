/*
 * Adds the friction runner's six components to the engine's registry, the track, its moving parts,
 * the runner and the learn scene, each under its dotted Class8 name.
 */
#include "science/physics/friction_runner/register_friction_runner.h"

#include "science/physics/friction_runner/friction_runner.h"

void registerFrictionRunnerComponents(engine::Registry& r) {
    r.add<Class8::PathMovement>("Class8.PathMovement");
    r.add<Class8::EnemyMovement>("Class8.EnemyMovement");
    r.add<Class8::StripsMovement>("Class8.StripsMovement");
    r.add<Class8::RotationScript>("Class8.RotationScript");
    r.add<Class8::ColorChange>("Class8.ColorChange");
    r.add<Class8::frictionLearn>("Class8.frictionLearn");
}
