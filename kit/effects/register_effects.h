/*
 * Declares the one call that adds the effect components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerEffectComponents(engine::Registry& registry);
