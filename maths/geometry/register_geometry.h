#pragma once

#include "engine/core/registry.h"

// Every component type of the geometry activities.
void registerGeometryComponents(engine::Registry& registry);
