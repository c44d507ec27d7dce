/*
 * Declares the one call that registers the factorization game's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerFactorisation(engine::Registry& registry);
