#pragma once

#include "engine/core/registry.h"

// The parent and PIN login screens of grades 6 to 8.
void registerParentLoginComponents(engine::Registry& r);
