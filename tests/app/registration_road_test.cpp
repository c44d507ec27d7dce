// Registration and account recovery through the real app, headless, on the embedded stand-in: the
// test owns the frame loop, so it can read the code the stand-in "sent" and enter it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "shell/login/login_ui_manager.h"
#include "shell/login/login_ui_mang.h"
#include "standin/server.h"

namespace fs = std::filesystem;

namespace {

class RegistrationRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::resetStatics();
        dir_ = apptest::freshRunFolder("registration-road");
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    orrery::Settings settings() {
        orrery::Settings s;
        s.headless = true;
        s.contentFolder = engine::testing::sourceDir() + "/content";
        s.bundlesFolder = ORRERY_BUNDLES_DIR;
        s.dataFolder = (dir_ / "data").string();
        return s;
    }

    // The login screen once its country list has arrived.
    static Class9::LoginUiMang* loginScreen(orrery::App& app) {
        Class9::LoginUiMang* screen = nullptr;
        const bool ready = apptest::frameUntil(app, [&] {
            screen = app.world().findObjectOfType<Class9::LoginUiMang>();
            return screen && screen->countrydropdown && !screen->countrydropdown->options.empty();
        });
        return ready ? screen : nullptr;
    }
    static void set(const engine::Ref<engine::InputField>& field, const std::string& text) {
        field->setText(text);
    }
    // Waits for the stand-in's code to `target`, enters it and presses the OTP panel's button.
    static bool enterCode(orrery::App& app, Class9::LoginUiMang& screen, const std::string& target) {
        std::optional<std::string> code;
        if (!apptest::frameUntil(app, [&] { return (code = app.server()->lastOtp(target)).has_value(); }))
            return false;
        // The panel's prompt shows once the OTP request's answer has been handled.
        if (!apptest::frameUntil(app, [&] { return !screen.message->text.empty(); })) return false;
        // Cleared, so that the next text shown is the answer to the code.
        screen.message->setText("");
        set(screen.otpField, *code);
        screen.OtpSubmitButton->onClick.invoke(*screen.OtpSubmitButton);
        return true;
    }

    fs::path dir_;
};

TEST_F(RegistrationRoad, RegisterRestartThenRecoverTheUserNameAndThePassword) {
    const std::string mobile = "7000000456";
    std::string user;
    {
        orrery::App app(settings());
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        Class9::LoginUiMang* screen = loginScreen(app);
        ASSERT_NE(screen, nullptr);
        set(screen->Name, "Noor Ali");
        set(screen->Emailid, "noor@example.com");
        set(screen->Mobileno, mobile);
        app.world().findObjectOfType<loginUiManager>()->fillRegistrationDetails();
        screen->boarddropdown->setValue(1);
        screen->classdropdown->setValue(1);
        screen->countrydropdown->setValue(0);  // India-91
        screen->SendOtp4Registration();
        ASSERT_TRUE(enterCode(app, *screen, "91" + mobile));
        ASSERT_TRUE(apptest::frameUntil(
            app, [&] { return app.world().scenes().activeSceneName() == "MainHomeMenu"; }));
        ASSERT_TRUE(engine::credentials().has("UserName"));
        user = *engine::credentials().get("UserName");
        EXPECT_EQ(user.rfind("noorali", 0), 0u) << user;
        EXPECT_EQ(app.server()->requestsTo(standin::Route::Registration).size(), 1u);
    }
    {
        // The next start logs in by itself with the new account, then the student logs out.
        engine::resetStatics();
        orrery::App app(settings());
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        ASSERT_TRUE(
            apptest::frameUntil(app, [&] { return app.world().find("SubjectCard(Clone)") != nullptr; }));
        EXPECT_EQ(app.server()->requestsTo(standin::Route::Login).size(), 1u);
        app.world()
            .find("LogoutButton")
            ->getComponent<engine::Button>()
            ->onClick.invoke(*app.world().find("LogoutButton")->getComponent<engine::Button>());
        ASSERT_TRUE(
            apptest::frameUntil(app, [&] { return app.world().scenes().activeSceneName() == "Login"; }));
        EXPECT_FALSE(engine::credentials().has("UserName"));
    }
    {
        engine::resetStatics();
        orrery::App app(settings());
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        Class9::LoginUiMang* screen = loginScreen(app);
        ASSERT_NE(screen, nullptr);

        // The user name, sent to the number after its code.
        set(screen->mobileNumber, mobile);
        screen->SendOtp4Username();
        ASSERT_TRUE(enterCode(app, *screen, "91" + mobile));
        ASSERT_TRUE(apptest::frameUntil(
            app, [&] { return app.server()->requestsTo(standin::Route::SendUsername).size() == 1; }));
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return screen->mobileNumber->text().empty(); }));

        // A new password, then a login with it.
        screen->message->setText("");
        set(screen->forgotPassUserName, user);
        set(screen->newPass, "Noor@2468");
        set(screen->confirmPass, "Noor@2468");
        screen->sendOtp4ChngPass();
        ASSERT_TRUE(enterCode(app, *screen, user));
        ASSERT_TRUE(apptest::frameUntil(
            app, [&] { return app.server()->requestsTo(standin::Route::ChangePassword).size() == 1; }));
        // The new password holds once its answer has been shown.
        ASSERT_TRUE(apptest::frameUntil(app, [&] { return !screen->message->text.empty(); }));
        set(screen->UserName, user);
        set(screen->Password, "Noor@2468");
        screen->LogInEnter();
        ASSERT_TRUE(apptest::frameUntil(
            app, [&] { return app.world().scenes().activeSceneName() == "MainHomeMenu"; }));
        EXPECT_EQ(engine::credentials().get("Password"), "Noor@2468");
    }
}

}  // namespace
