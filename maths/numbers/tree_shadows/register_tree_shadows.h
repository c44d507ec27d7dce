/*
 * Declares the single call that adds the tree and shadow behaviours to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerTreeShadows(engine::Registry& registry);
