/*
 * Declares the call that registers the catch game's component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerSimpleEquationCatch(engine::Registry& registry);
