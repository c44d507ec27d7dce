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
#include "shell/chapters/register_chapters.h"
#include "shell/home/register_home.h"
#include "shell/loading/register_loading.h"
#include "shell/server/login_reply.h"
#include "shell/server/request_records.h"
#include "shell/server/server_requests.h"
#include "shell/session/register_session.h"
#include "shell/session/user_details.h"
#include "tests/shell/support/shell_fixture.h"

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

        engine::GameObject& holder = world().createObject("Session");
        session = holder.addComponent<userDetails>();
        h().step();
        ASSERT_NO_FATAL_FAILURE(logIn("asha9", "Asha@123"));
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

    // Steps frames until `done` holds, giving the stand-in real time to answer between frames.
    bool waitFor(const std::function<bool()>& done, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            h().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool waitForScene(const std::string& name) {
        return waitFor([&] { return world().scenes().activeSceneName() == name; });
    }

    // Taps the middle of a UI element as a finger would.
    void tapOn(const engine::GameObject& element) {
        engine::Ui::of(world()).applyLayout();
        const engine::Rect r = engine::screenRect(element);
        ASSERT_GT(r.width, 0.f) << element.name << " is not on screen";
        h().tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* found = nullptr;
        world().forEachObject(
            [&](engine::GameObject& o) {
                if (!found && o.name == name) found = &o;
                return !found;
            },
            true);
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }

    userDetails* session = nullptr;
};
