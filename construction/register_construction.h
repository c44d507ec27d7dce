#pragma once

#include "engine/core/registry.h"

// Every component type of the construction workbench.
void registerConstructionComponents(engine::Registry& registry);
