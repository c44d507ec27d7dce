/*
 * Declares the one call that registers the drag components.
 */
#pragma once

#include "engine/core/registry.h"

void registerDragComponents(engine::Registry& registry);
