/*
 * Declares the one call that adds the cryptarithm components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerCryptarithm(engine::Registry& registry);
