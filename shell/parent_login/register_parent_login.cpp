/*
 * Registers one login screen per grade; the namespace in each name keeps the equally named classes
 * apart.
 */
#include "shell/parent_login/register_parent_login.h"

#include "shell/parent_login/login_ui_mang.h"

void registerParentLoginComponents(engine::Registry& r) {
    r.add<Class6::LoginUiMang>("Class6.LoginUiMang");
    r.add<Class7::LoginUiMang>("Class7.LoginUiMang");
    r.add<Class8::LoginUiMang>("Class8.LoginUiMang");
}
