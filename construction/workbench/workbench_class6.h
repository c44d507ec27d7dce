#pragma once

#include "construction/workbench/workbench_grade68.h"
#include "kit/singleton/singleton.h"

// The grade 6 workbench: the shared grade 6/8 body under grade 6's own names and class-wide state.

namespace Class6::Construction {

class ConstructionToolsManager;
class PointCreator;
class LineCreator;
class CircleCreator;
class PinchZoom;
class UIManager;
class Point;
class Line;
class Circle;

struct Workbench {
    using Policy = construction::Grade68Policy;
    template <class T>
    using Singleton = Class6::Singleton<T>;
    using Manager = ConstructionToolsManager;
    using PointCreator = Construction::PointCreator;
    using LineCreator = Construction::LineCreator;
    using CircleCreator = Construction::CircleCreator;
    using PinchZoom = Construction::PinchZoom;
    using UIManager = Construction::UIManager;
    using Point = Construction::Point;
    using Line = Construction::Line;
    using Circle = Construction::Circle;
};

ORRERY_WORKBENCH_TOOL_ENUM;
using ArcSteps = construction::ArcSteps;
using ExtentionMethods = construction::ExtentionMethods68<construction::Grade68Policy, Tool>;

class Point final : public construction::PointRecord<Workbench> {};
class Line final : public construction::LineRecord<Workbench> {};
class Circle final : public construction::CircleRecord<Workbench> {};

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
