/*
 * Declares the call that registers the Class8 components by name.
 */
#pragma once

#include "engine/core/registry.h"

void registerExpressionBoxes(engine::Registry& registry);
