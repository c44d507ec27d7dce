#pragma once

#include "engine/core/registry.h"

// The loading screens and spinners of every grade.
void registerLoadingComponents(engine::Registry& r);
