/*
 * Declares the call that registers the Heron game's types.
 */
#pragma once

#include "engine/core/registry.h"

void registerHeronsFormula(engine::Registry& registry);
