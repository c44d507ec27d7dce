/*
 * Declares the one call that adds the touch cameras to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerTouchCameraComponents(engine::Registry& r);
