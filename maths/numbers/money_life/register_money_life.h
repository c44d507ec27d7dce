/*
 * Declares the function that registers the money-life components with the engine.
 */
#pragma once

#include "engine/core/registry.h"

void registerMoneyLife(engine::Registry& registry);
