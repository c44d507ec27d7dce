/*
 * Declares the call that adds the shape components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerShapeComponents(engine::Registry& registry);
