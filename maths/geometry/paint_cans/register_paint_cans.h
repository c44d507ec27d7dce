/*
 * Declares the one call that registers the paint-can game's behaviours.
 */
#pragma once

#include "engine/core/registry.h"

void registerPaintCans(engine::Registry& registry);
