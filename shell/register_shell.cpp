/*
 * Fills the registry by handing it to one registration function per area of the app. Each function
 * adds its own components, so a new component in an existing area needs no change here. A new area
 * needs both its include and its call, or scenes cannot find its components by name.
 */
#include "shell/register_shell.h"

#include "play/loading/register_loading.h"
#include "play/navigation/register_navigation.h"
#include "play/results/register_results.h"
#include "play/session/register_session.h"
#include "play/switcher/register_switcher.h"
#include "shell/bundle/register_bundle.h"
#include "shell/chapters/register_chapters.h"
#include "shell/dev/register_dev.h"
#include "shell/grade_menus/register_grade_menus.h"
#include "shell/home/register_home.h"
#include "shell/login/register_login.h"
#include "shell/parent_login/register_parent_login.h"
#include "shell/report/register_report.h"

void registerShellComponents(engine::Registry& registry) {
    registerSessionComponents(registry);
    registerLoginComponents(registry);
    registerHomeComponents(registry);
    registerChaptersComponents(registry);
    registerLoadingComponents(registry);
    registerBundleComponents(registry);
    registerResultsComponents(registry);
    registerNavigationComponents(registry);
    registerSwitcherComponents(registry);
    registerReportComponents(registry);
    registerParentLoginComponents(registry);
    registerGradeMenuComponents(registry);
    registerDevComponents(registry);
}
