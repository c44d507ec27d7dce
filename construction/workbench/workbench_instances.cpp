// Every grade's bodies built once here, so a fault in any grade's copy shows in the library build.
#include "construction/workbench/workbench_class6.h"
#include "construction/workbench/workbench_class8.h"
#include "construction/workbench/workbench_class9.h"

#define ORRERY_WORKBENCH_INSTANCES(NS)                             \
    template class construction::ToolsManagerBody<NS::Workbench>;  \
    template class construction::PointCreatorBody<NS::Workbench>;  \
    template class construction::LineCreatorBody<NS::Workbench>;   \
    template class construction::CircleCreatorBody<NS::Workbench>; \
    template class construction::PinchZoomBody<NS::Workbench>;     \
    template class construction::UiGuardBody<NS::Workbench>;

ORRERY_WORKBENCH_INSTANCES(Class6::Construction)
ORRERY_WORKBENCH_INSTANCES(Class8::Construction)
ORRERY_WORKBENCH_INSTANCES(Class9::Construction)
