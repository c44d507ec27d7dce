/*
 * Declares the call that takes the registry for the glands components.
 */
#pragma once

#include "engine/core/registry.h"

void registerGlands(engine::Registry& registry);
