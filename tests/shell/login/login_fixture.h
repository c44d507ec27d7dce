#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "play/session/register_session.h"
#include "play/session/user_details.h"
#include "shell/login/login_ui_manager.h"
#include "shell/login/login_ui_mang.h"
#include "shell/login/register_login.h"
#include "tests/play/support/shell_fixture.h"

// The Login scene from content/ with a live session record, driven by taps and typing.
class LoginFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        registerSessionComponents(engine::registry());
        registerLoginComponents(engine::registry());
        // The home scene belongs to another area; a bare one stands in so the switch can happen.
        h().addScene("MainHomeMenu", R"({"scene": "MainHomeMenu", "objects": [{"id": 1, "name": "Home"}]})");
        // The session object comes from the start-up scene and survives into the login scene.
        world().createObject("Session").addComponent<userDetails>();
        h().step();
    }

    void remember(const std::string& user, std::optional<std::string> password = std::nullopt) {
        engine::credentials().set("UserName", user);
        if (password) engine::credentials().set("Password", *password);
    }

    // Loads "Login" and lets it start (its start steps send their requests).
    void openLogin() {
        ASSERT_TRUE(h().loadScene("Login"));
        h().step();
        screen = world().findObjectOfType<Class9::LoginUiMang>();
        ASSERT_NE(screen, nullptr);
        loadingPanel = screen->loadingPanel;
    }

    // By name, hidden objects too.
    engine::GameObject& object(const std::string& name) {
        for (engine::GameObject* root : world().roots())
            if (engine::GameObject* found = root->findDescendant(name)) return *found;
        throw std::runtime_error("no object " + name);
    }

    using ShellFixture::tapOn;
    void tapOn(const std::string& name) { tapOn(object(name)); }

    void closeNotice() {
        engine::GameObject& notice = object("OneTimeNotice");
        if (notice.activeSelf()) tapOn(*notice.findDescendant("OkButton"));
        ASSERT_FALSE(notice.activeSelf());
    }

    void typeInto(const std::string& field, const std::string& text) {
        tapOn(field);
        h().type(text);
    }

    // False once the login scene has gone.
    bool loading() { return loadingPanel && loadingPanel->activeSelf(); }

    // Types both fields, taps the button, and waits for the answer.
    void logInAs(const std::string& user, const std::string& password) {
        closeNotice();
        typeInto("UserName", user);
        typeInto("Password", password);
        tapOn("LoginButton");
        ASSERT_TRUE(loading()) << "the loading panel shows while the login is out";
        waitForAnswer();
    }

    void waitForAnswer() {
        ASSERT_TRUE(waitFor([&] { return !loading(); })) << "no answer to the login";
    }

    std::string messageText() { return object("Message").getComponent<engine::Text>()->text; }

    std::string remembered(const char* key) { return engine::credentials().get(key).value_or("<none>"); }

    bool logMentions(const std::string& fragment) {
        for (const auto& line : h().log().lines())
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    Class9::LoginUiMang* screen = nullptr;
    engine::Ref<engine::GameObject> loadingPanel;
};
