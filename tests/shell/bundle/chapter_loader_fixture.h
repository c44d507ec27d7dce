#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui.h"
#include "play/server/login_reply.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/session/user_details.h"
#include "shell/register_shell.h"
#include "tests/play/support/shell_fixture.h"

// A session filled by a real login of "asha9", a chosen chapter, and the shell's components
// registered; openLoader() loads "ChapterLoader" from content/.
class ChapterLoaderFixture : public ShellFixture {
  protected:
    // Atoms and Molecules, of grade 9 Chemistry: a chapter whose scene needs only the shell's
    // components.
    static constexpr int kChapterId = 90201;

    void SetUp() override {
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::setCredentials(nullptr);
        // The chapters' back buttons lead to the home screen, so every shell component is known.
        registerShellComponents(engine::registry());

        ASSERT_NO_FATAL_FAILURE(startLoggedInSession(session));
        session->selectedChapterId = kChapterId;
        session->selectedChapterName = "Atoms and Molecules";
    }

    void openLoader() {
        ASSERT_TRUE(h().loadScene("ChapterLoader"));
        h().step();
    }

    engine::GameObject* object(const std::string& name) { return findAny(name); }

    std::string messageText() {
        engine::GameObject* m = object("ChapterMessage");
        if (!m || !m->getComponent<engine::Text>()) return "<no message>";
        return m->getComponent<engine::Text>()->text;
    }

    userDetails* session = nullptr;
};
