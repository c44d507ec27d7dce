/*
 * Declares the one call that registers the hiding game's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerSafeHidingComponents(engine::Registry& registry);
