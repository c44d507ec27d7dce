/*
 * Adds the two motion kinds game behaviours and the learn scene's behaviour to the registry under
 * their namespace-qualified names.
 */
#include "science/physics/motion_kinds/register_motion_kinds.h"

#include "science/physics/motion_kinds/motion_kinds.h"

void registerMotionKindsComponents(engine::Registry& r) {
    r.add<Class6::ContainerMotion>("Class6.ContainerMotion");
    r.add<Class6::Controller>("Class6.Controller");
    r.add<Class6::MotionMeasurementLearn>("Class6.MotionMeasurementLearn");
}
