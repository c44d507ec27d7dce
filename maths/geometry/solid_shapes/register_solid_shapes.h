/*
 * Declares the single call that registers the solid shapes' component types.
 */
#pragma once

#include "engine/core/registry.h"

void registerSolidShapes(engine::Registry& registry);
