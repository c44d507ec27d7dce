/*
 * Adds the Class7 angle and its question manager to the given registry under their text names.
 */
#include "maths/geometry/angle_values/register_angle_values.h"

#include "maths/geometry/angle_values/angle.h"
#include "maths/geometry/angle_values/angle_manager.h"

void registerAngleValues(engine::Registry& registry) {
    registry.add<Class7::Angle>("Class7.Angle");
    registry.add<Class7::AngleManager>("Class7.AngleManager");
}
