/*
 * Declares the function that enters the triangle pen components in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerTrianglePen(engine::Registry& registry);
