/*
 * Declares the single call that registers the integer line's component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerIntegerLine(engine::Registry& registry);
