/*
 * Declares the function that registers the friction runner's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerFrictionRunnerComponents(engine::Registry& registry);
