/*
 * Puts the two login screen components into the registry, each under the text name passed here.
 */
#include "shell/login/register_login.h"

#include "shell/login/login_ui_manager.h"
#include "shell/login/login_ui_mang.h"

void registerLoginComponents(engine::Registry& r) {
    r.add<Class9::LoginUiMang>("Class9.LoginUiMang");
    r.add<loginUiManager>("loginUiManager");
}
