#pragma once

#include "engine/core/registry.h"

namespace engine {

// Adds "ImageTargetBehaviour" and "ArCamera".
void registerArComponents(Registry& registry);

}  // namespace engine
