/*
 * Declares the one call that registers the number-types components.
 */
#pragma once

#include "engine/core/registry.h"

void registerNumberTypes(engine::Registry& registry);
