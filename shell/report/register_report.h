#pragma once

#include "engine/core/registry.h"

// The progress report, the chapter menus' part of it and the chapter totals of every grade.
void registerReportComponents(engine::Registry& r);
