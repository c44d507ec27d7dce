#pragma once

#include "engine/core/registry.h"

// The grade 6 compass practice.
void registerCompassComponents(engine::Registry& registry);
