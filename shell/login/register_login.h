#pragma once

#include "engine/core/registry.h"

// The login screen's components: "Class9.LoginUiMang" and "loginUiManager".
void registerLoginComponents(engine::Registry& r);
