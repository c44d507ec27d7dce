#pragma once

#include "engine/core/registry.h"

// Every component type of the construction workbench, its task banks and the compass practice.
void registerConstructionComponents(engine::Registry& registry);
