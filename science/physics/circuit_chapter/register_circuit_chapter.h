/*
 * Declares the function that registers the circuit chapter's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerCircuitChapterComponents(engine::Registry& registry);
