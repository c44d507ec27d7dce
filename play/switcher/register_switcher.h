#pragma once

#include "engine/core/registry.h"

// The activity switchers and scene choosers of the chapter scenes.
void registerSwitcherComponents(engine::Registry& r);
