/*
 * Declares the one call that registers the equation-catching game's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerLinearEquationCatch(engine::Registry& registry);
