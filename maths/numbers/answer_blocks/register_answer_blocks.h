/*
 * Declares the function that adds the answer block behaviours to the caller's registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerAnswerBlocks(engine::Registry& registry);
