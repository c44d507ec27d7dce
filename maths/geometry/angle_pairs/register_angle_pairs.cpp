/*
 * Adds the six Class7 angle pair types to the registry the caller passes in, each under a text
 * name of the form Class7.Type.
 */
#include "maths/geometry/angle_pairs/register_angle_pairs.h"

#include "maths/geometry/angle_pairs/angle_pairs.h"

void registerAnglePairs(engine::Registry& registry) {
    registry.add<Class7::AngleID>("Class7.AngleID");
    registry.add<Class7::ChoiceManager>("Class7.ChoiceManager");
    registry.add<Class7::AngleDecider>("Class7.AngleDecider");
    registry.add<Class7::AngleType>("Class7.AngleType");
    registry.add<Class7::AngleSelected>("Class7.AngleSelected");
    registry.add<Class7::LearnAngles>("Class7.LearnAngles");
}
