/*
 * Declares the one function that registers the angle piece components.
 */
#pragma once

#include "engine/core/registry.h"

void registerAnglePieces(engine::Registry& registry);
