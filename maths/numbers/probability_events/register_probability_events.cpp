/*
 * Adds the Class9::Proabability types to the engine registry, each under a string that repeats its
 * C++ path with dots in place of the double colons.
 */
#include "maths/numbers/probability_events/register_probability_events.h"

#include "maths/numbers/probability_events/probability_events.h"

// The strings are plain literals, so renaming a type does not rename its entry.
void registerProbabilityEvents(engine::Registry& registry) {
    registry.add<Class9::Proabability::EventSpawner>("Class9.Proabability.EventSpawner");
    registry.add<Class9::Proabability::Coin>("Class9.Proabability.Coin");
    registry.add<Class9::Proabability::Dice>("Class9.Proabability.Dice");
    registry.add<Class9::Proabability::Card>("Class9.Proabability.Card");
    registry.add<Class9::Proabability::Diceside>("Class9.Proabability.Diceside");
    registry.add<Class9::Proabability::Enums>("Class9.Proabability.Enums");
    registry.add<Class9::Proabability::Rottor>("Class9.Proabability.Rottor");
    registry.add<Class9::Proabability::iorroor>("Class9.Proabability.iorroor");
}
