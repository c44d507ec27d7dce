/*
 * Declares the call that registers the Class7 components by name.
 */
#pragma once

#include "engine/core/registry.h"

void registerExpressionTerms(engine::Registry& registry);
