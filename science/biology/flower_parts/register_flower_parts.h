/*
 * Declares one registration function, which takes the engine registry by reference.
 */
#pragma once

#include "engine/core/registry.h"

void registerFlowerParts(engine::Registry& registry);
