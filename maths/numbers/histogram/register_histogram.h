/*
 * Declares the single call that registers the histogram component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerHistogram(engine::Registry& registry);
