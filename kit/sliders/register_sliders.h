#pragma once

#include "engine/core/registry.h"

// The 3D drag sliders and the digit place.
void registerSliderComponents(engine::Registry& r);
