/*
 * Declares the function that registers the conducting-liquids components.
 */
#pragma once

#include "engine/core/registry.h"

void registerConductingLiquidsComponents(engine::Registry& registry);
