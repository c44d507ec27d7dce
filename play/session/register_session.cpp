/*
 * Registers the session record and start-up components under the names by which the registry knows
 * them. The four `LoadingScript` types share one base but are distinct types, so each needs its
 * own entry, told apart by the grade prefix in its name.
 */
#include "play/session/register_session.h"

#include "play/session/loading_script.h"
#include "play/session/main_load_scene.h"
#include "play/session/notice_panel.h"
#include "play/session/onetimescript.h"
#include "play/session/selectclass.h"
#include "play/session/startargame.h"
#include "play/session/user_details.h"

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
