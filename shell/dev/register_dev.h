#pragma once

#include "engine/core/registry.h"

// The development-only components.
void registerDevComponents(engine::Registry& r);
