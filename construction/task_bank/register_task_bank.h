#pragma once

#include "engine/core/registry.h"

// The task banks of grades 6, 8 and 9.
void registerTaskBankComponents(engine::Registry& registry);
