/*
 * Runs the developer test logins, the component that posts its settings and the archive loader
 * inside loaded scenes, against the fixture's local server. The fixture points the dev settings at
 * that server before a scene loads, since components act on them from their start. A login test
 * then opens the Dev scene, fills the shared input fields, presses a login and waits until the
 * session or the log changes. What was sent is read back from the requests the server recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/device.h"
#include "engine/ui/input_field.h"
#include "play/session/user_details.h"
#include "shell/dev/dev_login.h"
#include "shell/dev/dev_settings.h"
#include "shell/dev/newscore.h"
#include "shell/register_shell.h"
#include "tests/play/support/shell_fixture.h"
#include "tools/orrery_bundle/pack.h"

namespace {

namespace fs = std::filesystem;

// A scene with the session record, both test logins and their fields.
const char* kDevScene = R"({"scene": "Dev", "objects": [
    {"id": 1, "name": "Session", "components": [{"type": "userDetails"}]},
    {"id": 2, "name": "User", "components": [{"type": "InputField"}]},
    {"id": 3, "name": "Pass", "components": [{"type": "InputField", "fields": {"contentType": "Password"}}]},
    {"id": 4, "name": "Web", "components": [{"type": "WebApi",
        "fields": {"username": {"ref": 2, "component": "InputField"}, "password": {"ref": 3, "component": "InputField"}}}]},
    {"id": 5, "name": "Api", "components": [{"type": "apiTest",
        "fields": {"username": {"ref": 2, "component": "InputField"}, "password": {"ref": 3, "component": "InputField"}}}]}]})";

class DevComponents : public ShellFixture {
  protected:
    // The base goes first because the server address, the data folder and the harness are taken
    // from it. The settings are shared by the process and must be in place before a scene starts
    // its components.
    void SetUp() override {
        ShellFixture::SetUp();
        registerShellComponents(engine::registry());
        DevSettings s;
        s.devServer = server().baseUrl();
        s.registerServer = server().baseUrl();
        s.newscoreUser = "dev-user";
        s.newscoreHost = "dev-host";
        s.newscorePassword = "dev-secret-1";
        s.streamingAssets = dataDir() + "/streaming";
        setDevSettings(s);
        h().addScene("Dev", kDevScene);
    }
    void TearDown() override {
        // Default settings go back in, so this test's server address and password do not reach the
        // next test.
        setDevSettings({});
        ShellFixture::TearDown();
    }

    // Must run before web, api or session is used: they are null until then and belong to the
    // scene loaded here. The last wait matters because WebApi sends ipaddress in its login query,
    // so an early press could go out without it.
    void openDev() {
        ASSERT_TRUE(h().loadScene("Dev"));
        h().step();
        web = world().findObjectOfType<WebApi>();
        api = world().findObjectOfType<apiTest>();
        session = world().findObjectOfType<userDetails>();
        ASSERT_TRUE(web && api && session);
        // Both ask for the device's address at start.
        ASSERT_TRUE(waitFor([&] { return !web->ipaddress.empty() && !api->ipaddress.empty(); }));
    }
    // Both logins refer to the same two InputField components, so one call feeds WebApi and
    // apiTest alike.
    void fill(const std::string& user, const std::string& pass) {
        findAny("User")->getComponent<engine::InputField>()->setText(user);
        findAny("Pass")->getComponent<engine::InputField>()->setText(pass);
    }

    WebApi* web = nullptr;
    apiTest* api = nullptr;
    userDetails* session = nullptr;
};

TEST_F(DevComponents, WebApiLogsInAndFillsTheSession) {
    openDev();
    fill("asha9", "Asha@123");
    web->loginPress();
    // The reply comes in later, so the token serves as the signal; the fields below are read with
    // no wait of their own and must be set by then.
    ASSERT_TRUE(waitFor([&] { return !session->AccessToken.empty(); }));
    EXPECT_EQ(session->regUsername, "asha9");
    EXPECT_EQ(session->regName, "Asha Verma");
    EXPECT_EQ(session->regemail, "asha@example.com");
    EXPECT_EQ(session->schoolClass, "9");
    EXPECT_NE(session->regId, 0);

    auto sent = server().requestsTo(standin::Route::DevLogin);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/education/app/ar_app_login");
    ASSERT_EQ(sent[0].query.size(), 2u);
    EXPECT_EQ(sent[0].query[0].first, engine::deviceUniqueIdentifier()) << "the device id with no key";
    EXPECT_EQ(sent[0].query[1], (std::pair<std::string, std::string>{"ipAddress", web->ipaddress}));
    EXPECT_EQ(sent[0].header("accept"), "application/json; charset=UTF-8");
    EXPECT_EQ(sent[0].header("content-type"), "application/json; charset=UTF-8");
    // Compared as text, so the order of the members and the lack of spaces count too.
    EXPECT_EQ(sent[0].body, R"({"username":"asha9","password":"Asha@123"})");
    EXPECT_FALSE(h().log().contains("Asha@123"));
    EXPECT_FALSE(h().log().contains(session->AccessToken));
}

TEST_F(DevComponents, EmptyFieldsSendNothing) {
    openDev();
    struct Case {
        const char* user;
        const char* pass;
        const char* line;
    };
    for (const Case& c :
         {Case{"", "x", "please enter username"}, Case{"asha9", "", "please enter password"}}) {
        // Clearing per case keeps the count at two: one line from each login, for this case alone.
        h().log().clear();
        fill(c.user, c.pass);
        web->loginPress();
        api->loginPress();
        EXPECT_EQ(h().log().count(engine::LogLevel::Info), 2u);
        EXPECT_TRUE(h().log().contains(c.line));
    }
    // A request sent by mistake gets five steps to reach the server before the list is checked.
    h().step(5);
    EXPECT_TRUE(server().requestsTo(standin::Route::DevLogin).empty());
}

// The session is filled completely or not at all. The last reply has a full registration with the
// name "n" but an empty registrationPackages list, and regName must still be "Kept". Each such
// reply costs exactly one log line.
TEST_F(DevComponents, ARepliesWithoutItsMembersLeavesTheSessionAlone) {
    openDev();
    session->AccessToken = "kept";
    session->regName = "Kept";
    for (const char* reply :
         {"<html>502 Bad Gateway</html>", "{}", R"({"data": {"registration": {}}})",
          R"({"data": {"registrationPackages": [], "registration": {"email": "e", "name": "n",
                                 "mobile": "m", "username": "u", "id": 3}, "paidAppPackageBean": [{"schoolClass": "9"}]}})"}) {
        SCOPED_TRACE(reply);
        h().log().clear();
        web->parsJson(reply);
        EXPECT_EQ(session->AccessToken, "kept");
        EXPECT_EQ(session->regName, "Kept");
        EXPECT_EQ(h().log().lines().size(), 1u);
    }
}

TEST_F(DevComponents, ApiTestPostsAndOnlyConfirms) {
    openDev();
    fill("asha9", "Asha@123");
    api->loginPress();
    ASSERT_TRUE(waitFor([&] { return h().log().contains("answered"); }));
    EXPECT_TRUE(h().log().contains("url " + api->loginAddress()));
    auto sent = server().requestsTo(standin::Route::DevLogin);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].body, R"({"username":"asha9","password":"Asha@123"})");
    EXPECT_TRUE(session->AccessToken.empty()) << "the second login fills nothing";
    EXPECT_FALSE(h().log().contains("Asha@123"));

    h().log().clear();
    server().setFault(standin::Route::DevLogin, standin::Fault{standin::FaultKind::Http500});
    api->loginPress();
    ASSERT_TRUE(waitFor([&] { return h().log().contains("==== error is === "); }));
}

TEST_F(DevComponents, NewscorePostsItsSettingsAsJsonAndAsAForm) {
    h().addScene("Register", R"({"scene": "Register", "objects": [{"id": 1, "name": "N",
        "components": [{"type": "Class7.newscore"}]}]})");
    ASSERT_TRUE(h().loadScene("Register"));
    h().step();
    // The first request comes from the component's own start; the test calls nothing on it.
    ASSERT_TRUE(waitFor([&] { return server().requestsTo(standin::Route::DevRegister).size() == 1; }));
    auto sent = server().requestsTo(standin::Route::DevRegister);
    EXPECT_EQ(sent[0].path, "/api/register");
    EXPECT_EQ(sent[0].body, R"({"user":"dev-user","host":"dev-host","password":"dev-secret-1"})");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].header("Accept"), "text/json");

    auto* n = world().findObjectOfType<Class7::newscore>();
    // Start2 is the form version and runs as a step sequence on the component, so the test waits
    // for its closing log line. Its request is the second on the route, hence index 1 below.
    n->startStep(n->Start2());
    ASSERT_TRUE(waitFor([&] { return h().log().contains("Form upload complete!"); }));
    sent = server().requestsTo(standin::Route::DevRegister);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, "user=dev-user&host=dev-host&password=dev-secret-1");
}

TEST_F(DevComponents, LoadingOpensTheFirstSceneOfThePlainArchiveOrSaysItFailed) {
    const fs::path folder = devSettings().streamingAssets;
    // With the folder gone there is no archive to open, so the first load must end in the log
    // line.
    fs::remove_all(folder);
    h().addScene("Local", R"({"scene": "Local", "objects": [{"id": 1, "name": "L",
        "components": [{"type": "Class7.loading"}]}]})");
    ASSERT_TRUE(h().loadScene("Local"));
    h().step();
    EXPECT_TRUE(h().log().contains("Failed to load AssetBundle!"));

    // A chapter of two scenes: the archive's first is the one that opens.
    const fs::path source = folder.parent_path() / "local_chapter";
    fs::create_directories(source / "scenes");
    for (const char* name : {"LocalFirst", "LocalSecond"})
        std::ofstream(source / "scenes" / (std::string(name) + ".json"))
            << R"({"scene": ")" << name << R"(", "objects": []})";
    std::string error;
    auto chapter = bundle_pack::readChapter(source, error);
    ASSERT_TRUE(chapter) << error;
    auto zip = bundle_pack::zipFiles(chapter->files, error);
    ASSERT_TRUE(zip) << error;
    fs::create_directories(folder);
    // The archive is a file called scene, with no ending. Binary mode keeps the zip bytes
    // unchanged, and the temporary stream closes at the end of the statement, so the file is
    // complete before the scene loads again.
    std::ofstream(folder / "scene", std::ios::binary)
        .write(reinterpret_cast<const char*>(zip->data()), static_cast<std::streamsize>(zip->size()));
    ASSERT_TRUE(h().loadScene("Local"));
    ASSERT_TRUE(stepUntilScene("LocalFirst", 10));
}

}  // namespace
