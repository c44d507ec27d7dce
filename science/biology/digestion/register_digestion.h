/*
 * Declares the one call that registers the digestion types.
 */
#pragma once

#include "engine/core/registry.h"

void registerDigestion(engine::Registry& registry);
