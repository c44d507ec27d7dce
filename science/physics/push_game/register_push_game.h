/*
 * Declares the function that registers the push game's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerPushGameComponents(engine::Registry& registry);
