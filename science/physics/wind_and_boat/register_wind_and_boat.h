/*
 * Declares the function that adds the wind chapter's components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerWindAndBoatComponents(engine::Registry& registry);
