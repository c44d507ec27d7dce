/*
 * Declares the function that enters the decimal-tile components in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerDecimalTiles(engine::Registry& registry);
