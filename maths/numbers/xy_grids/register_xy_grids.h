/*
 * Declares the call that registers the three Class6 grid components.
 */
#pragma once

#include "engine/core/registry.h"

void registerXyGrids(engine::Registry& registry);
