#pragma once

#include "engine/core/registry.h"

// The showcase pages of the activity helpers (the helpers themselves are members, not components).
void registerRoundComponents(engine::Registry& r);
