/*
 * Declares the call that registers the grade 8 labelling components.
 */
#pragma once

#include "engine/core/registry.h"

void registerGrade8Labelling(engine::Registry& registry);
