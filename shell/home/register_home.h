#pragma once

#include "engine/core/registry.h"

// The home screen's components.
void registerHomeComponents(engine::Registry& r);
