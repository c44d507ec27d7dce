#pragma once

#include "engine/core/registry.h"

// The grade 9 story dialogues.
void registerStoryComponents(engine::Registry& r);
