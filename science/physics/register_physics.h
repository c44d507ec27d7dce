#pragma once

#include "engine/core/registry.h"

// Every component type of the physics activities.
void registerPhysicsActivityComponents(engine::Registry& registry);
