#include "shell/register_shell.h"

#include "shell/bundle/register_bundle.h"
#include "shell/chapters/register_chapters.h"
#include "shell/home/register_home.h"
#include "shell/loading/register_loading.h"
#include "shell/login/register_login.h"
#include "shell/session/register_session.h"

void registerShellComponents(engine::Registry& registry) {
    registerSessionComponents(registry);
    registerLoginComponents(registry);
    registerHomeComponents(registry);
    registerChaptersComponents(registry);
    registerLoadingComponents(registry);
    registerBundleComponents(registry);
}
