/*
 * Declares the one call that registers the parallelogram coin game's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerParallelogramCoins(engine::Registry& registry);
