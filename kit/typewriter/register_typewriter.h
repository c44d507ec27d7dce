#pragma once

#include "engine/core/registry.h"

// The typewriter dialogues.
void registerTypewriterComponents(engine::Registry& r);
