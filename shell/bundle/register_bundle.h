#pragma once

#include "engine/core/registry.h"

// The chapter bundle loader and its decryptor.
void registerBundleComponents(engine::Registry& r);
