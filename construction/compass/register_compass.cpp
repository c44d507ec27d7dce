/*
 * Adds the compass practice's component and its point marker to the registry.
 */
#include "construction/compass/register_compass.h"

#include "construction/compass/compass.h"

void registerCompassComponents(engine::Registry& registry) {
    registry.add<Class6::Compass>("Class6.Compass");
    registry.add<Class6::EnumScript>("Class6.EnumScript");
}
