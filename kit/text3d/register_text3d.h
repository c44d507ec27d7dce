#pragma once

#include "engine/core/registry.h"

// The 3D text printers of grades 6 to 9.
void registerText3DComponents(engine::Registry& r);
