#pragma once

#include "engine/core/registry.h"

// The tracking gate and the small AR components.
void registerArGateComponents(engine::Registry& r);
