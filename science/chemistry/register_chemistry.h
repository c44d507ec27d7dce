#pragma once

#include "engine/core/registry.h"

// Every component type of the chemistry and environment activities.
void registerChemistryComponents(engine::Registry& registry);
