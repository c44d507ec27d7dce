/*
 * Publishes the workbench's component types under string names and states which manager members
 * can be reached by name. registerWorkbenchComponents runs one template per grade, which takes the
 * types from that grade's bundle and joins them to its prefix. The managers' declare functions all
 * forward to a single template, so a field or operation added there appears in every grade at
 * once.
 */
#include "construction/workbench/register_workbench.h"

#include <string>

#include "construction/workbench/board_view.h"
#include "construction/workbench/construction_learn.h"
#include "construction/workbench/workbench_class6.h"
#include "construction/workbench/workbench_class8.h"
#include "construction/workbench/workbench_class9.h"
#include "engine/math/format.h"

namespace {

template <class Manager>
void declareManager(engine::TypeBuilder<Manager>& t) {
    // UndoSteps is overloaded, so its address alone would be ambiguous; the cast picks the form
    // without arguments, which calls UndoSteps(false).
    t.field("pointRadius", &Manager::pointRadius)
        .field("questionObjectCount", &Manager::questionObjectCount)
        .op("UndoSteps", static_cast<void (Manager::*)()>(&Manager::UndoSteps))
        .op("ClearAll", &Manager::ClearAll);
}

// One grade's workbench types under "<prefix>.<Name>".
template <class NS>
void registerGrade(engine::Registry& r, const std::string& prefix) {
    // The prefix keeps equal short names apart: "Class6.Construction" gives
    // "Class6.Construction.ConstructionToolsManager" here, and grade 8 gets its own key for its
    // own type.
    r.add<typename NS::Manager>(prefix + ".ConstructionToolsManager");
    r.add<typename NS::PointCreator>(prefix + ".PointCreator");
    r.add<typename NS::LineCreator>(prefix + ".LineCreator");
    r.add<typename NS::CircleCreator>(prefix + ".CircleCreator");
    r.add<typename NS::PinchZoom>(prefix + ".PinchZoom");
    r.add<typename NS::UIManager>(prefix + ".UIManager");
    r.add<typename NS::Point>(prefix + ".Point");
    r.add<typename NS::Line>(prefix + ".Line");
    r.add<typename NS::Circle>(prefix + ".Circle");
}

}  // namespace

namespace Class6::Construction {
void ConstructionToolsManager::declare(engine::TypeBuilder<ConstructionToolsManager>& t) {
    declareManager(t);
}
}  // namespace Class6::Construction

namespace Class8::Construction {
void ConstructionToolsManager::declare(engine::TypeBuilder<ConstructionToolsManager>& t) {
    declareManager(t);
}
}  // namespace Class8::Construction

namespace Class9::Construction {
void ConstructionToolsManager::declare(engine::TypeBuilder<ConstructionToolsManager>& t) {
    declareManager(t);
}

// Touches neither the step list nor the snap points; the arguments serve only to make the warning
// traceable.
void CircleCreator::CreateCircle(float radius, engine::Vector3 center) {
    engine::log::warning(describe() + ": CreateCircle(" + engine::formatGeneral(radius) + ", " +
                         center.toString() + ") draws no circle; arm the circle tool instead");
}
}  // namespace Class9::Construction

void registerWorkbenchComponents(engine::Registry& registry) {
    registerGrade<Class6::Construction::Workbench>(registry, "Class6.Construction");
    registerGrade<Class8::Construction::Workbench>(registry, "Class8.Construction");
    registerGrade<Class9::Construction::Workbench>(registry, "Class9.Construction");
    // These two stand outside registerGrade because they have no counterpart in each grade's
    // bundle.
    registry.add<Class8::ConstructionLearn>("Class8.ConstructionLearn");
    registry.add<construction::BoardView>("Construction.BoardView");
}
