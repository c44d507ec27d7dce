/*
 * Declares the single call that registers the organ puzzle components.
 */
#pragma once

#include "engine/core/registry.h"

void registerOrganPuzzles(engine::Registry& registry);
