#pragma once

#include "engine/core/registry.h"

// The grade 9 mini-game frames.
void registerMinigameComponents(engine::Registry& r);
