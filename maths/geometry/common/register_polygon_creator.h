/*
 * Declares the call that adds the polygon creators to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerPolygonCreator(engine::Registry& registry);
