/*
 * Declares the one function that registers the mirror level components.
 */
#pragma once

#include "engine/core/registry.h"

void registerMirrorLevelsComponents(engine::Registry& registry);
