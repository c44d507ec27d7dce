/*
 * Declares the function that registers the motion and time components.
 */
#pragma once

#include "engine/core/registry.h"

void registerMotionTimeCarsComponents(engine::Registry& registry);
