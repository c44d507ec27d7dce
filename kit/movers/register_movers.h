#pragma once

#include "engine/core/registry.h"

// Rotators, movers and billboards.
void registerMoverComponents(engine::Registry& r);
