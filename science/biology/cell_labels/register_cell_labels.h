/*
 * Declares the call that adds the cell-label behaviours to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerCellLabels(engine::Registry& registry);
