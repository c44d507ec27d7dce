/*
 * Declares the one call that registers the door quiz's components.
 */
#pragma once

#include "engine/core/registry.h"

void registerDoorQuizComponents(engine::Registry& registry);
