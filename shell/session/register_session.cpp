/*
 * Adds the session components to the engine's registry in one call. The loading script has one
 * class per grade, all with the same name, so those entries carry their namespace; the other
 * components are registered once, under their plain class names.
 */
#include "shell/session/register_session.h"

#include "shell/session/loading_script.h"
#include "shell/session/main_load_scene.h"
#include "shell/session/notice_panel.h"
#include "shell/session/onetimescript.h"
#include "shell/session/selectclass.h"
#include "shell/session/startargame.h"
#include "shell/session/user_details.h"

void registerSessionComponents(engine::Registry& r) {
    r.add<userDetails>("userDetails");
    r.add<Class6::LoadingScript>("Class6.LoadingScript");
    r.add<Class7::LoadingScript>("Class7.LoadingScript");
    r.add<Class8::LoadingScript>("Class8.LoadingScript");
    r.add<Class9::LoadingScript>("Class9.LoadingScript");
    r.add<startargame>("startargame");
    r.add<Main_LoadScene>("Main_LoadScene");
    r.add<selectclass>("selectclass");
    r.add<Onetimescript>("Onetimescript");
    r.add<NoticePanel>("NoticePanel");
}
