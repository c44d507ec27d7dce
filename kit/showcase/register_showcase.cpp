/*
 * Adds the showcase listeners to a registry, each under a name with the KitShowcase prefix.
 */
#include "kit/showcase/register_showcase.h"

#include "kit/showcase/showcase.h"

void registerShowcaseComponents(engine::Registry& r) {
    r.add<kit::showcase::GateLabel>("KitShowcase.GateLabel");
    r.add<kit::showcase::SliderLabel>("KitShowcase.SliderLabel");
    r.add<kit::showcase::AngleDigits>("KitShowcase.AngleDigits");
    r.add<kit::showcase::TextSamples>("KitShowcase.TextSamples");
}
