#include "shell/register_shell.h"

#include "shell/bundle/register_bundle.h"
#include "shell/chapters/register_chapters.h"
#include "shell/dev/register_dev.h"
#include "shell/grade_menus/register_grade_menus.h"
#include "shell/home/register_home.h"
#include "shell/loading/register_loading.h"
#include "shell/login/register_login.h"
#include "shell/navigation/register_navigation.h"
#include "shell/parent_login/register_parent_login.h"
#include "shell/report/register_report.h"
#include "shell/results/register_results.h"
#include "shell/session/register_session.h"
#include "shell/switcher/register_switcher.h"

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
