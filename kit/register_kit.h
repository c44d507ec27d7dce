#pragma once

#include "engine/core/registry.h"

// Every component type of the activity kit.
void registerKitComponents(engine::Registry& registry);
