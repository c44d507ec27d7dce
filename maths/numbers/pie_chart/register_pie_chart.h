/*
 * Declares the one call that registers the pie chart components.
 */
#pragma once

#include "engine/core/registry.h"

void registerPieChart(engine::Registry& registry);
