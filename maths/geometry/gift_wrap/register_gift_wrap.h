/*
 * Declares the function that enters the gift_wrap types in a registry.
 */
#pragma once

#include "engine/core/registry.h"

void registerGiftWrap(engine::Registry& registry);
