#pragma once

#include "engine/core/registry.h"

// The result posters of every grade.
void registerResultsComponents(engine::Registry& r);
