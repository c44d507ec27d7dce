/*
 * Declares the one function that adds the tissue components to a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerTissues(engine::Registry& registry);
