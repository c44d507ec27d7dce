#pragma once

#include "engine/core/registry.h"

// Pointer info labels.
void registerLabelComponents(engine::Registry& r);
