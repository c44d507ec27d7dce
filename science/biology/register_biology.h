#pragma once

#include "engine/core/registry.h"

// Every component type of the biology activities.
void registerBiologyComponents(engine::Registry& registry);
