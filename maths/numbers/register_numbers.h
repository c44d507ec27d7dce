#pragma once

#include "engine/core/registry.h"

// Every component type of the number activities.
void registerNumbersComponents(engine::Registry& registry);
