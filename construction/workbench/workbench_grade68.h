#pragma once

#include "construction/workbench/circle_creator.h"
#include "construction/workbench/extention_methods.h"
#include "construction/workbench/line_creator.h"
#include "construction/workbench/pinch_zoom.h"
#include "construction/workbench/point_creator.h"
#include "construction/workbench/records.h"
#include "construction/workbench/step_kind.h"
#include "construction/workbench/tools_manager.h"
#include "construction/workbench/ui_guard.h"

// Declares a grade's `Tool`, the kinds of step of grades 6 and 8, in the calling namespace.
// `NULL_` is spelt so because NULL is a macro; its text stays "NULL".
#define ORRERY_WORKBENCH_TOOL_ENUM \
    enum class Tool {              \
        POINT = 0,                 \
        INTERSECTION,              \
        SELPOINT,                  \
        SEGMENT,                   \
        RAY,                       \
        LINE,                      \
        MIDPOINT,                  \
        CIRCLE,                    \
        ANGLEBISECTOR,             \
        COPYCIRCLE,                \
        RULERCIRCLE,               \
        NULL_                      \
    }
