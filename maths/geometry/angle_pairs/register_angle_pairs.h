/*
 * Declares the one function that registers the angle pair types.
 */
#pragma once

#include "engine/core/registry.h"

void registerAnglePairs(engine::Registry& registry);
