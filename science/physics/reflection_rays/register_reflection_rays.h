/*
 * Declares the one call that registers the reflection game's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerReflectionRaysComponents(engine::Registry& registry);
