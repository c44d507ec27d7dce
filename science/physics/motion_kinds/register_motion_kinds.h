/*
 * Declares the one function that adds the motion kinds behaviours to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerMotionKindsComponents(engine::Registry& registry);
