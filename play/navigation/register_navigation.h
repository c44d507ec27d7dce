#pragma once

#include "engine/core/registry.h"

// The in-chapter navigators and leave-scene handlers of every grade.
void registerNavigationComponents(engine::Registry& r);
