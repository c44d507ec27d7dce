/*
 * Hands the one registry to the workbench, task bank and compass registrations, so a single call
 * covers them.
 */
#include "construction/register_construction.h"

#include "construction/compass/register_compass.h"
#include "construction/task_bank/register_task_bank.h"
#include "construction/workbench/register_workbench.h"

void registerConstructionComponents(engine::Registry& registry) {
    registerWorkbenchComponents(registry);
    registerTaskBankComponents(registry);
    registerCompassComponents(registry);
}
