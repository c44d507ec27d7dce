/*
 * Declares the single call that registers the shape information panels.
 */
#pragma once

#include "engine/core/registry.h"

void registerShapeInfoPanels(engine::Registry& registry);
