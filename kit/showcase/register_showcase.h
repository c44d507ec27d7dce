#pragma once

#include "engine/core/registry.h"

// The listeners of the kit's showcase chapter.
void registerShowcaseComponents(engine::Registry& r);
