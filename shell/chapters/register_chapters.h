#pragma once

#include "engine/core/registry.h"

// The chapter list's components.
void registerChaptersComponents(engine::Registry& r);
