#pragma once

#include "construction/workbench/workbench_grade68.h"
#include "construction/workbench/workbench_names.h"
#include "play/singleton/singleton.h"

// The grade 6 workbench: the shared grade 6/8 body under grade 6's own names and class-wide state.

namespace Class6::Construction {

ORRERY_WORKBENCH_NAMES(Class6, construction::Grade68Policy);

ORRERY_WORKBENCH_TOOL_ENUM;
using ExtentionMethods = construction::ExtentionMethods68<construction::Grade68Policy, Tool>;

class ConstructionToolsManager final : public construction::ToolsManagerBody<Workbench> {
  public:
    // Trace switch of the steps; never set.
    static constexpr bool debugSteps = false;

    static void declare(engine::TypeBuilder<ConstructionToolsManager>& t);
};

class PointCreator final : public construction::PointCreatorBody<Workbench> {};
class LineCreator final : public construction::LineCreatorBody<Workbench> {};
class CircleCreator final : public construction::CircleCreatorBody<Workbench> {};
class PinchZoom final : public construction::PinchZoomBody<Workbench> {};
class UIManager final : public construction::UiGuardBody<Workbench> {};

}  // namespace Class6::Construction
