#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui.h"
#include "play/loading/register_loading.h"
#include "play/server/login_reply.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/session/register_session.h"
#include "play/session/user_details.h"
#include "shell/chapters/register_chapters.h"
#include "shell/home/register_home.h"
#include "tests/play/support/shell_fixture.h"

// A world whose session record was filled by a real login of the grade 9 student "asha9"
// against the stand-in, with the home, chapter, session and loading components registered.
class LoggedInFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::setCredentials(nullptr);
        registerSessionComponents(engine::registry());
        registerLoadingComponents(engine::registry());
        registerHomeComponents(engine::registry());
        registerChaptersComponents(engine::registry());

        // Where a logout and a chapter card lead, without the screens of those scenes.
        h().addScene("Login", R"({"scene": "Login", "objects": [{"name": "LoginStandIn"}]})");
        h().addScene("ChapterLoader",
                     R"({"scene": "ChapterLoader", "objects": [{"name": "LoaderStandIn"}]})");

        ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = findAny(name);
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }

    userDetails* session = nullptr;
};
