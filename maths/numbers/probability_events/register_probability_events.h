/*
 * Declares the one call that registers the Class9 probability types.
 */
#pragma once

#include "engine/core/registry.h"

void registerProbabilityEvents(engine::Registry& registry);
