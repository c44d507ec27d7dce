/*
 * Declares the call that enters the number-ordering types in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerNumberOrder(engine::Registry& registry);
