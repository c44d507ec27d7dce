/*
 * Binds the shared workbench bodies to the grade 9 policy and gives them concrete grade 9 classes.
 * Every body takes the same bundle as its template argument, which is how the tools, the UI guard
 * and the manager find one another's types. The manager adds the step names as text, and the
 * circle tool adds one more overload.
 */
#pragma once

#include <string>

#include "construction/workbench/circle_creator.h"
#include "construction/workbench/extention_methods.h"
#include "construction/workbench/line_creator.h"
#include "construction/workbench/pinch_zoom.h"
#include "construction/workbench/point_creator.h"
#include "construction/workbench/records.h"
#include "construction/workbench/step_kind.h"
#include "construction/workbench/tools_manager.h"
#include "construction/workbench/ui_guard.h"
#include "construction/workbench/workbench_names.h"
#include "play/singleton/singleton.h"

// The grade 9 workbench: the shared body with the grade 9 policy, under grade 9's names.

namespace Class9::Construction {

// Must precede the classes, which name Workbench as their template argument.
ORRERY_WORKBENCH_NAMES(Class9, construction::Grade9Policy);

using ExtentionMethods = construction::ExtentionMethodsBody<construction::Grade9Policy>;

class ConstructionToolsManager final : public construction::ToolsManagerBody<Workbench> {
  public:
    // These texts must equal the grade 9 table in step_kind.cpp: a step named otherwise is not
    // recognised, so undo would leave its points in the lists.
    static constexpr const char* _POINT = "Point";
    static constexpr const char* _INTERSECTION = "Intersection";
    static constexpr const char* _SELPOINT = "Selection";
    static constexpr const char* _MIDPOINT = "MidPoint";
    static constexpr const char* _SEGMENT = "Segment";
    static constexpr const char* _RAY = "Ray";
    static constexpr const char* _LINE = "Line";
    static constexpr const char* _ANGLEBISECTOR = "AngleBisector";
    static constexpr const char* _CIRCLE = "Circle";
    static constexpr const char* _COPYCIRCLE = "CopyCircle";

    // Each call builds a new string, so a caller may change the result without affecting the
    // constant.
    static std::string POINT() { return _POINT; }
    static std::string INTERSECTION() { return _INTERSECTION; }
    static std::string SELPOINT() { return _SELPOINT; }
    static std::string MIDPOINT() { return _MIDPOINT; }
    static std::string SEGMENT() { return _SEGMENT; }
    static std::string RAY() { return _RAY; }
    static std::string LINE() { return _LINE; }
    static std::string ANGLEBISECTOR() { return _ANGLEBISECTOR; }
    static std::string CIRCLE() { return _CIRCLE; }
    static std::string COPYCIRCLE() { return _COPYCIRCLE; }

    static void declare(engine::TypeBuilder<ConstructionToolsManager>& t);
};

class PointCreator final : public construction::PointCreatorBody<Workbench> {};
class LineCreator final : public construction::LineCreatorBody<Workbench> {};

// A CreateCircle declared here would hide the inherited ones of that name; the using-declaration
// keeps them callable beside it.
class CircleCreator final : public construction::CircleCreatorBody<Workbench> {
  public:
    using CircleCreatorBody::CreateCircle;
    // Nothing calls it and it draws nothing; a caller learns so from the log.
    void CreateCircle(float radius, engine::Vector3 center);
};

class PinchZoom final : public construction::PinchZoomBody<Workbench> {};
// Writes the flag of this bundle's manager, a static of its own template instantiation, so other
// grades' flags stay untouched.
class UIManager final : public construction::UiGuardBody<Workbench> {};

}  // namespace Class9::Construction
