/*
 * Declares the call that adds the crop production behaviours to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerCropProduction(engine::Registry& registry);
