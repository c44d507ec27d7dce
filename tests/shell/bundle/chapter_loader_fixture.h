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
#include "shell/register_shell.h"
#include "shell/server/login_reply.h"
#include "shell/server/request_records.h"
#include "shell/server/server_requests.h"
#include "shell/session/user_details.h"
#include "tests/shell/support/shell_fixture.h"

// A session filled by a real login of "asha9", a chosen chapter, and the shell's components
// registered; openLoader() loads "ChapterLoader" from content/.
class ChapterLoaderFixture : public ShellFixture {
  protected:
    // Motion, of grade 9 Physics.
    static constexpr int kChapterId = 90101;

    void SetUp() override {
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::setCredentials(nullptr);
        // The chapters' back buttons lead to the home screen, so every shell component is known.
        registerShellComponents(engine::registry());

        engine::GameObject& holder = world().createObject("Session");
        session = holder.addComponent<userDetails>();
        h().step();
        ASSERT_NO_FATAL_FAILURE(logIn("asha9", "Asha@123"));
        session->selectedChapterId = kChapterId;
        session->selectedChapterName = "Motion";
        server().clearRequests();
    }

    void logIn(const std::string& user, const std::string& password) {
        Class9::LoginDetails details{user, password, engine::deviceUniqueIdentifier()};
        auto request = requests::postJson(requests::loginAddress(details.deviceId, "dev"),
                                          engine::json::toJson(details));
        ASSERT_TRUE(waitFor([&] { return request->isDone(); }));
        ASSERT_FALSE(requests::failed(*request)) << request->error();
        Class9::BaseClass reply;
        ASSERT_TRUE(engine::json::fromJson(request->text(), reply));
        ASSERT_EQ(reply.status, 1);
        ASSERT_EQ(session->GetUserDetail(reply), userDetails::Fill::Filled);
        ASSERT_FALSE(session->AccessToken.empty());
    }

    // Steps frames until `done` holds, letting the stand-in answer in real time between frames;
    // false after `frames` frames or 10 seconds.
    bool waitFor(const std::function<bool()>& done, int frames = 2000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done()) return true;
            h().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool waitForScene(const std::string& name) {
        return waitFor([&] { return world().scenes().activeSceneName() == name; });
    }

    void openLoader() {
        ASSERT_TRUE(h().loadScene("ChapterLoader"));
        h().step();
    }

    // Active or not.
    engine::GameObject* object(const std::string& name) {
        engine::GameObject* found = nullptr;
        world().forEachObject(
            [&](engine::GameObject& o) {
                if (!found && o.name == name) found = &o;
                return !found;
            },
            true);
        return found;
    }

    // Taps the middle of a UI element as a finger would.
    void tapOn(const engine::GameObject& element) {
        engine::Ui::of(world()).applyLayout();
        const engine::Rect r = engine::screenRect(element);
        ASSERT_GT(r.width, 0.f) << element.name << " is not on screen";
        h().tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    std::string messageText() {
        engine::GameObject* m = object("ChapterMessage");
        if (!m || !m->getComponent<engine::Text>()) return "<no message>";
        return m->getComponent<engine::Text>()->text;
    }

    userDetails* session = nullptr;
};
