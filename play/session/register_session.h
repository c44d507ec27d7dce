#pragma once

#include "engine/core/registry.h"

// The session record and the start-up components: "userDetails", "Class6.LoadingScript" ...
// "Class9.LoadingScript", "startargame", "Main_LoadScene", "selectclass", "Onetimescript", "NoticePanel".
void registerSessionComponents(engine::Registry& r);
