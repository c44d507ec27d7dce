#pragma once

#include "engine/core/registry.h"

namespace engine {

// Adds the rendering components under their scene-data names ("Camera", "MeshRenderer", ...).
void registerRenderComponents(Registry& registry);

}  // namespace engine
