/*
 * Declares the one call that registers the word problem component.
 */
#pragma once

#include "engine/core/registry.h"

void registerWordProblem(engine::Registry& registry);
