/*
 * Declares the one call that registers the diversity types.
 */
#pragma once

#include "engine/core/registry.h"

void registerDiversity(engine::Registry& registry);
