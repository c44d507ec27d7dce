/*
 * Declares the one call that registers both fraction boards' components.
 */
#pragma once

#include "engine/core/registry.h"

void registerFractionBoard(engine::Registry& registry);
