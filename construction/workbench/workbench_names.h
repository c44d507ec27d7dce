#pragma once

#include "construction/workbench/circle_creator.h"
#include "construction/workbench/records.h"

// Declares, in a grade's `ClassN::Construction` namespace, the workbench's class names, the
// `Workbench` that ties them to the grade's policy and singletons, and the grade's records.
#define ORRERY_WORKBENCH_NAMES(GradeNamespace, PolicyType)                \
    class ConstructionToolsManager;                                       \
    class PointCreator;                                                   \
    class LineCreator;                                                    \
    class CircleCreator;                                                  \
    class PinchZoom;                                                      \
    class UIManager;                                                      \
    class Point;                                                          \
    class Line;                                                           \
    class Circle;                                                         \
                                                                          \
    struct Workbench {                                                    \
        using Policy = PolicyType;                                        \
        template <class T>                                                \
        using Singleton = GradeNamespace::Singleton<T>;                   \
        using Manager = ConstructionToolsManager;                         \
        using PointCreator = Construction::PointCreator;                  \
        using LineCreator = Construction::LineCreator;                    \
        using CircleCreator = Construction::CircleCreator;                \
        using PinchZoom = Construction::PinchZoom;                        \
        using UIManager = Construction::UIManager;                        \
        using Point = Construction::Point;                                \
        using Line = Construction::Line;                                  \
        using Circle = Construction::Circle;                              \
    };                                                                    \
                                                                          \
    class Point final : public construction::PointRecord<Workbench> {};   \
    class Line final : public construction::LineRecord<Workbench> {};     \
    class Circle final : public construction::CircleRecord<Workbench> {}; \
    using ArcSteps = construction::ArcSteps
