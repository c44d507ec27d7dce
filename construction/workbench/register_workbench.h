#pragma once

#include "engine/core/registry.h"

// The workbench component types of grades 6, 8 and 9.
void registerWorkbenchComponents(engine::Registry& registry);
