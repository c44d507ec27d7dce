/*
 * Declares the single entry point that registers the heat chapter's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerHeatComponents(engine::Registry& registry);
