/*
 * Registers the apple game's manager, its apples and the lesson's slide viewer under their string
 * names.
 */
#include "science/physics/work_energy_apples/register_work_energy_apples.h"

#include "science/physics/work_energy_apples/work_energy_apples.h"

void registerWorkEnergyApplesComponents(engine::Registry& r) {
    r.add<Class9::MotionManager>("Class9.MotionManager");
    r.add<Class9::AppleScript>("Class9.AppleScript");
    r.add<Class9::WorkEnergyLearn>("Class9.WorkEnergyLearn");
}
