#include "construction/register_construction.h"

#include "construction/workbench/register_workbench.h"

void registerConstructionComponents(engine::Registry& registry) {
    registerWorkbenchComponents(registry);
}
