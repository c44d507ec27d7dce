/*
 * Declares the function that enters the euclid_links types in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerEuclidLinks(engine::Registry& registry);
