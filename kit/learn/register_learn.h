#pragma once

#include "engine/core/registry.h"

// The grade 9 learn stages, learn info panels and slides.
void registerLearnComponents(engine::Registry& r);
