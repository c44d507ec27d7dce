/*
 * Declares the single call that registers the exponent quiz types.
 */
#pragma once

#include "engine/core/registry.h"

void registerExponentsQuiz(engine::Registry& registry);
