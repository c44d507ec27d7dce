/*
 * Declares the one function that registers the angle value components.
 */
#pragma once

#include "engine/core/registry.h"

void registerAngleValues(engine::Registry& registry);
