/*
 * Declares the call that enters the number-line types in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerNumberLine(engine::Registry& registry);
