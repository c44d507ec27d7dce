/*
 * Declares the one call that registers the rational comparison types.
 */
#pragma once

#include "engine/core/registry.h"

void registerRationalCompare(engine::Registry& registry);
