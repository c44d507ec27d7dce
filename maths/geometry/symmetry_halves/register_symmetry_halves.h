/*
 * Declares the single call that adds the symmetry components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerSymmetryHalves(engine::Registry& registry);
