#pragma once

#include "engine/core/registry.h"

// Camera fit and follow components.
void registerCameraFitComponents(engine::Registry& r);
