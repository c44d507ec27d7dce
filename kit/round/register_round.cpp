/*
 * Registers the three showcase pages under names that share the KitShowcase prefix.
 */
#include "kit/round/register_round.h"

#include "kit/round/helper_showcase.h"

void registerRoundComponents(engine::Registry& r) {
    r.add<kit::showcase::DragDemo>("KitShowcase.DragDemo");
    r.add<kit::showcase::GatedCountdownDemo>("KitShowcase.GatedCountdownDemo");
    r.add<kit::showcase::RoundDemo>("KitShowcase.RoundDemo");
}
