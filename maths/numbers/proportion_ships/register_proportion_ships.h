/*
 * Declares the one call that registers the proportion ships types.
 */
#pragma once

#include "engine/core/registry.h"

void registerProportionShips(engine::Registry& registry);
