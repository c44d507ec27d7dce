/*
 * Declares the function that registers the gravitation jump's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerGravitationJumpsComponents(engine::Registry& registry);
