#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/crypto/app_key.h"
#include "engine/json/json.h"
#include "engine/store/device.h"
#include "engine/store/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "tests/shell/login/canned_login_host.h"
#include "tests/shell/login/login_fixture.h"

namespace {

using standin::Route;

class LoginScreen : public LoginFixture {};

TEST_F(LoginScreen, ATypedLoginFillsTheSessionRemembersItAndOpensTheHomeScene) {
    openLogin();
    // Nothing may be remembered yet, so the values found after the login must come from it.
    EXPECT_EQ(remembered("UserName"), "<none>");
    logInAs("asha9", "Asha@123");
    ASSERT_TRUE(waitForScene("MainHomeMenu"));

    userDetails* session = userDetails::live();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->regUsername, "asha9");
    EXPECT_EQ(session->regName, "Asha Verma");
    EXPECT_EQ(session->schoolClass, "9");
    EXPECT_EQ(session->studentId, 9001);
    EXPECT_EQ(session->deviceId, engine::deviceUniqueIdentifier());
    EXPECT_EQ(session->AccessToken.size(), 48u);
    EXPECT_EQ(remembered("UserName"), "asha9");
    EXPECT_EQ(remembered("Password"), "Asha@123");
    EXPECT_FALSE(engine::prefs().hasKey("UserName") || engine::prefs().hasKey("Password"))
        << "the remembered login is kept out of the preferences";
    // Neither the password nor the access token may reach the log.
    EXPECT_FALSE(logMentions("Asha@123"));
    EXPECT_FALSE(logMentions(session->AccessToken));

    auto logins = server().requestsTo(Route::Login);
    ASSERT_EQ(logins.size(), 1u);
    const standin::RecordedRequest& sent = logins.front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/app/ar_app_login");
    ASSERT_EQ(sent.query.size(), 2u);
    EXPECT_EQ(sent.query[0].first, "deviceId");
    EXPECT_EQ(sent.query[0].second, engine::deviceUniqueIdentifier());
    EXPECT_EQ(sent.query[1].first, "deviceType");
    // The device type travels encrypted, so it is decrypted with the app key before it is
    // compared.
    EXPECT_EQ(engine::crypto::decryptWithAppKey(sent.query[1].second, serverSettings().appKey), "android");
    // Compared as text, so the order of the fields and the absence of spaces count too.
    EXPECT_EQ(sent.body, R"({"username":"asha9","password":"Asha@123","deviceId":")" +
                             engine::deviceUniqueIdentifier() + "\"}");
    EXPECT_EQ(sent.header("Content-Type").value_or(""), "application/json");
    // There is no token before the login, so no such header may be sent.
    EXPECT_FALSE(sent.header("Authorization").has_value());
}

// Failed logins: the screen stays, says why, and the remembered login is left as it was.
struct Refusal {
    const char* name;
    const char* user;
    const char* password;
    std::optional<standin::FaultKind> fault;
    // Points the client at an address without a server, so no request is recorded for the case.
    bool unreachable;
    std::string message;
};

// GoogleTest calls this to print the parameter, so a failure shows the case name instead of the
// raw bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class LoginRefusals : public LoginFixture, public ::testing::WithParamInterface<Refusal> {};

// Runs one refused login for each row of the table. "ravi9" is remembered without a password, so
// nothing is sent until the form is filled in, and that name must still be the remembered one
// afterwards.
TEST_P(LoginRefusals, KeepTheScreenAndTheRememberedUserName) {
    const Refusal& r = GetParam();
    if (r.fault) server().setFault(Route::Login, {*r.fault, 0, -1});
    if (r.unreachable) {
        ServerSettings s = serverSettings();
        s.baseURL = "https://127.0.0.1:1/";
        setServerSettings(s);
    }
    // Only a user name is remembered: the screen waits for the student to type.
    remember("ravi9");
    openLogin();
    ASSERT_EQ(screen->UserName->text(), "ravi9") << "the remembered user name is filled in";
    closeNotice();
    tapOn("UserName");
    // Typing adds to the text already there, so the five characters of "ravi9" are deleted first.
    for (int i = 0; i < 5; ++i) h().pressKey(engine::KeyCode::Backspace);
    logInAs(r.user, r.password);
    // A few more frames, so that a scene switch wrongly started by the reply would show below.
    h().step(5);

    EXPECT_EQ(messageText(), r.message);
    EXPECT_EQ(world().scenes().activeSceneName(), "Login");
    EXPECT_TRUE(object("LoginForm").activeSelf());
    EXPECT_EQ(remembered("UserName"), "ravi9");
    EXPECT_EQ(remembered("Password"), "<none>");
    EXPECT_TRUE(userDetails::live()->AccessToken.empty());
    // With an unreachable server there is no recorded request to inspect.
    if (!r.unreachable) {
        auto logins = server().requestsTo(Route::Login);
        ASSERT_EQ(logins.size(), 1u);
        auto body = engine::json::parse(logins.front().body);
        ASSERT_TRUE(body);
        EXPECT_EQ((*body)["username"], r.user) << "the fields go as typed, also when empty";
    }
}

// An HTTP error, a reply that is no JSON and an unreachable server all show this same text.
const std::string kConnection = requests::kConnectionMessage;

// The last argument turns each row's name into the test name suffix, so the names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRefusals,
    ::testing::Values(
        Refusal{"WrongPassword", "asha9", "asha", std::nullopt, false, Class9::LoginUiMang::kRejected},
        Refusal{"EmptyFields", "", "", std::nullopt, false, Class9::LoginUiMang::kRejected},
        Refusal{"HttpError", "asha9", "Asha@123", standin::FaultKind::Http500, false, kConnection},
        Refusal{"NotJson", "asha9", "Asha@123", standin::FaultKind::NotJson, false, kConnection},
        Refusal{"NoServer", "asha9", "Asha@123", std::nullopt, true, kConnection}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LoginScreen, ARejectedAutomaticLoginKeepsTheRememberedLoginAndATypedOneReplacesIt) {
    // With a password remembered as well, the screen logs in without any typing.
    remember("asha9", "an old password");
    openLogin();
    EXPECT_TRUE(loading()) << "the remembered login is sent at once";
    waitForAnswer();
    EXPECT_EQ(messageText(), Class9::LoginUiMang::kRejected);
    EXPECT_EQ(remembered("Password"), "an old password");
    // Thirty frames give an unwanted country code request time to arrive before its absence is
    // checked.
    h().step(30);
    EXPECT_TRUE(server().requestsTo(Route::CountryCodes).empty())
        << "no country codes with a remembered login";
    EXPECT_TRUE(waitFor([&] { return server().requestsTo(Route::IpLookup).size() == 1; }));

    closeNotice();
    tapOn("UserName");
    // Clears the five characters of "asha9" that the screen filled in.
    for (int i = 0; i < 5; ++i) h().pressKey(engine::KeyCode::Backspace);
    logInAs("ravi9", "Ravi@123");
    ASSERT_TRUE(waitForScene("MainHomeMenu"));
    EXPECT_EQ(remembered("UserName"), "ravi9");
    EXPECT_EQ(remembered("Password"), "Ravi@123");

    // The next start logs in by itself with what was remembered.
    server().clearRequests();
    openLogin();
    ASSERT_TRUE(waitForScene("MainHomeMenu"));
    auto logins = server().requestsTo(Route::Login);
    // The record was cleared before reopening, so this one login is the automatic one.
    ASSERT_EQ(logins.size(), 1u);
    auto body = engine::json::parse(logins.front().body);
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["username"], "ravi9");
    EXPECT_EQ((*body)["password"], "Ravi@123");
    // The first test gets 9001 for "asha9", so 9002 shows that the session now belongs to the
    // other student.
    EXPECT_EQ(userDetails::live()->studentId, 9002);
}

TEST_F(LoginScreen, WithoutARememberedLoginTheCountryCodesFillTheDropdowns) {
    openLogin();
    // The codes arrive with a reply, so the lists are polled until all five entries are in.
    ASSERT_TRUE(waitFor([&] { return screen->countrydropdown->options.size() == 5; }));
    EXPECT_EQ(screen->countrydropdown->options[0].text, "India-91");
    ASSERT_EQ(screen->UserNameCountrycodeDropdown->options.size(), 5u);
    // This dropdown holds the bare code, while the other joins country and code, as in "India-91".
    EXPECT_EQ(screen->UserNameCountrycodeDropdown->options[1].text, "1");
    EXPECT_TRUE(server().requestsTo(Route::Login).empty());
    EXPECT_TRUE(waitFor([&] { return !screen->ipAddresss.empty(); })) << "the public IP lookup answered";
}

TEST_F(LoginScreen, TheOneTimeNoticeShowsUntilClosedOrDeclined) {
    openLogin();
    EXPECT_TRUE(object("OneTimeNotice").activeSelf());
    closeNotice();
    openLogin();
    EXPECT_FALSE(object("OneTimeNotice").activeSelf()) << "closed once in this run";

    engine::prefs().setInt("dontshow", 1);
    // The run's own flag is reset so that only the stored "dontshow" value can keep the notice
    // hidden.
    Class9::LoginUiMang::onetimecheck() = false;
    openLogin();
    EXPECT_FALSE(object("OneTimeNotice").activeSelf());
}

// Replies the stand-in never sends, from a host of the test's own.
class OddLoginReplies : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // The host has to run before its address is read, because the port is only known once it
        // is bound.
        ASSERT_TRUE(host.start());
        ServerSettings s = serverSettings();
        s.baseURL = host.baseUrl();
        setServerSettings(s);
    }

    // Builds a login reply from three JSON arrays, which are pasted in as they are. Passing "[]"
    // for one of them gives a reply that lacks just that row.
    static std::string reply(const std::string& packages, const std::string& classes,
                             const std::string& histories) {
        return R"({"status": 1, "data": {"registrationPackages": )" + packages +
               R"(, "registration": {"id": 5, "username": "odd9", "name": "Odd"}, "paidAppPackageBean": )" +
               classes + R"(, "packageHistories": )" + histories + "}}";
    }

    // Shared check that a reply with status 1 but unusable content logged nobody in: the form is
    // back, no switch to the home scene was even logged, and the session is still blank.
    void expectStillLoggedOut() {
        h().step(5);
        EXPECT_EQ(world().scenes().activeSceneName(), "Login");
        EXPECT_FALSE(logMentions("opening scene \"MainHomeMenu\""));
        EXPECT_TRUE(object("LoginForm").activeSelf());
        EXPECT_FALSE(loading());
        userDetails* session = userDetails::live();
        EXPECT_TRUE(session->AccessToken.empty());
        EXPECT_TRUE(session->regUsername.empty());
        EXPECT_EQ(session->studentId, 0);
    }

    // Lives as long as the test; its destructor stops the server and joins the thread.
    CannedLoginHost host;
};

TEST_F(OddLoginReplies, ABlankTokenShowsTheNoticeStaysHereAndForgetsTheLogin) {
    // The token holds only spaces and a tab, while the other rows are complete, so the blank token
    // alone decides the outcome.
    host.setLoginReply(reply(R"([{"accessToken": "  \t "}])", R"([{"schoolClass": "9"}])", R"([{"id": 7}])"));
    remember("odd9", "secret");
    openLogin();
    waitForAnswer();
    // Exactly one login: the automatic one, with no second try after the blank token.
    EXPECT_EQ(host.loginCount(), 1);
    expectStillLoggedOut();
    EXPECT_NE(h().find("Registrationerror(Clone)"), nullptr);
    // Unlike a rejected login, which keeps what was remembered, this one erases both entries.
    EXPECT_EQ(remembered("UserName"), "<none>");
    EXPECT_EQ(remembered("Password"), "<none>");
}

TEST_F(OddLoginReplies, AReplyMissingARowIsAFailedLogin) {
    const std::string token = R"([{"accessToken": "abc"}])", klass = R"([{"schoolClass": "9"}])",
                      id = R"([{"id": 7}])";
    // Each reply empties one of the three arrays and keeps the other two valid, so every row is
    // shown to be needed by itself.
    for (const std::string& odd :
         {reply("[]", klass, id), reply(token, "[]", id), reply(token, klass, "[]")}) {
        SCOPED_TRACE(odd);
        host.setLoginReply(odd);
        // The scene is loaded anew for each reply, which brings back empty fields and a fresh
        // message.
        openLogin();
        logInAs("odd9", "secret");
        EXPECT_EQ(messageText(), Class9::LoginUiMang::kIncompleteAccount);
        expectStillLoggedOut();
        EXPECT_EQ(remembered("UserName"), "<none>") << "nothing is remembered from a failed login";
        // A missing row is told in the message line; the separate notice belongs to the blank
        // token.
        EXPECT_EQ(h().find("Registrationerror(Clone)"), nullptr);
    }
}

}  // namespace
