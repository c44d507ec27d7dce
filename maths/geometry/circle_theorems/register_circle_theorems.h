/*
 * Declares the call that registers the circle theorem components.
 */
#pragma once

#include "engine/core/registry.h"

void registerCircleTheorems(engine::Registry& registry);
