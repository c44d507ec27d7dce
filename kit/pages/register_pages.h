#pragma once

#include "engine/core/registry.h"

// The callers and relays of the games, stories and panels pages.
void registerPageComponents(engine::Registry& r);
