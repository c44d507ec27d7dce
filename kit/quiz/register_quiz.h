/*
 * Declares the one call that adds the quiz components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerQuizComponents(engine::Registry& registry);
