/*
 * Declares the one call that registers both grades' bar graph components.
 */
#pragma once

#include "engine/core/registry.h"

void registerBarGraph(engine::Registry& registry);
