/*
 * Declares the call that registers the balloon flight's components with a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerBalloonHailComponents(engine::Registry& registry);
