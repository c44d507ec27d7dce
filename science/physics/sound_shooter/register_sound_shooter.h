/*
 * Declares the single call that registers the sound shooter's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerSoundShooterComponents(engine::Registry& registry);
