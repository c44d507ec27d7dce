#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/json/json.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/store/preferences.h"
#include "engine/ui/screen_rect.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/session/register_session.h"
#include "play/session/user_details.h"
#include "tests/play/support/shell_fixture.h"

namespace {

// Logs in against the stand-in the way the login screen does, and keeps the reply.
class LoginProbe : public engine::Behaviour {
  public:
    // Stays empty when the exchange failed or the reply could not be read, so a bad login is told
    // apart from a record of defaults.
    std::optional<Class9::BaseClass> reply;

    // The texts are taken by value, so the coroutine keeps its own copies while it is suspended.
    engine::Step login(std::string user, std::string password) {
        Class9::LoginDetails details{std::move(user), std::move(password), engine::deviceUniqueIdentifier()};
        auto request = requests::postJson(requests::loginAddress(details.deviceId, "dGVzdA=="),
                                          engine::json::toJson(details));
        // Resumes when the request has ended, well or badly, which is why failed() is asked before
        // the text is read.
        co_await request;
        Class9::BaseClass bc;
        if (!requests::failed(*request) && engine::json::fromJson(request->text(), bc)) reply = bc;
    }
};

class Session : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        registerSessionComponents(engine::registry());
        // A stand-in for the login screen, so the splash has somewhere to go.
        h().addScene("Login", R"({"scene": "Login", "objects": [{"id": 1, "name": "LoginScreen"}]})");
    }

    // Loads the splash and returns the session it started. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    userDetails& startSession() {
        EXPECT_TRUE(h().loadScene("Splash"));
        h().step();
        userDetails* session = userDetails::live();
        EXPECT_NE(session, nullptr);
        return *session;
    }

    Class9::BaseClass loginReply(const std::string& user, const std::string& password) {
        // The splash moves on to the login screen after a while of game time; the probe must not
        // go with it, however many frames the exchange takes on a busy machine.
        engine::GameObject& host = world().createObject("Probe");
        // Keeps the probe, and with it the running step, alive if the splash gives way to the
        // login scene during the exchange.
        world().dontDestroyOnLoad(host);
        auto* probe = host.addComponent<LoginProbe>();
        auto handle = probe->startStep(probe->login(user, password));
        // The server needs real time between the frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The limit is in real time, so a server that never answers fails the test after ten
        // seconds instead of hanging it.
        while (!handle.done() && std::chrono::steady_clock::now() < deadline) {
            h().step();
            // Without the pause the loop would race through game time while the server had hardly
            // run.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(handle.done());
        EXPECT_TRUE(probe->reply.has_value());
        // After a failure the caller gets a default record, so its own checks fail instead of
        // reading a missing value.
        return probe->reply.value_or(Class9::BaseClass{});
    }

    engine::AudioSource* sound(userDetails& s) { return s.gameObject().getComponent<engine::AudioSource>(); }
};

TEST_F(Session, TheSplashStartsOneSessionThatSurvivesSceneChanges) {
    // Makes sure this is a first run, so the 1 read below must have been stored by the session's
    // start. The default of -1 there would show a key that is still missing.
    EXPECT_FALSE(engine::prefs().hasKey("SoundCheck"));
    userDetails& session = startSession();
    // First run: the sound is on and stays audible.
    EXPECT_EQ(engine::prefs().getInt("SoundCheck", -1), 1);
    ASSERT_NE(sound(session), nullptr);
    EXPECT_FALSE(sound(session)->mute);
    EXPECT_TRUE(sound(session)->isPlaying());
    EXPECT_EQ(session.endurl, "&deviceId=");
    EXPECT_EQ(session.AccessToken, "");
    EXPECT_EQ(session.studentId, 0);

    ASSERT_TRUE(stepUntilScene("Login", 300));
    h().step();
    EXPECT_EQ(userDetails::live(), &session);
    EXPECT_NE(h().find("UserDetails"), nullptr);
    EXPECT_EQ(h().find("SplashCanvas"), nullptr);

    // The splash shown again brings a second session object: it goes, the first stays.
    session.regName = "kept";
    world().scenes().loadScene("Splash");
    h().step(2);
    auto all = world().findObjectsOfType<userDetails>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), &session);
    EXPECT_EQ(session.regName, "kept");
    // The second object must take its sound with it, or the background sound would play twice.
    EXPECT_EQ(world().findObjectsOfType<engine::AudioSource>().size(), 1u);
}

TEST_F(Session, StoredSoundOffStartsTheBackgroundSoundMuted) {
    engine::prefs().setInt("SoundCheck", 0);
    userDetails& session = startSession();
    // The stored 0 has to survive the start; the default of 1 is only for a missing key.
    EXPECT_EQ(engine::prefs().getInt("SoundCheck", -1), 0);
    ASSERT_NE(sound(session), nullptr);
    EXPECT_TRUE(sound(session)->mute);
}

TEST_F(Session, ALoginReplyFromTheServerFillsTheSessionAndLogoutClearsIt) {
    userDetails& session = startSession();
    // These choices are made before the login, so the end of the test can show that neither the
    // fill nor the logout touches them.
    session.SelectedSubject = "Physics";
    session.subjectId = 901;
    session.selectedChapterId = 90101;
    session.selectedChapterName = "Motion";
    const Class9::BaseClass bc = loginReply("asha9", "Asha@123");
    ASSERT_EQ(bc.status, 1);

    // The checks below describe a filled session, so there is no point in going on without one.
    ASSERT_EQ(session.GetUserDetail(bc), userDetails::Fill::Filled);
    EXPECT_EQ(session.regUsername, "asha9");
    EXPECT_EQ(session.regName, "Asha Verma");
    EXPECT_EQ(session.regemail, "asha@example.com");
    EXPECT_EQ(session.regMobile, "9000000001");
    EXPECT_EQ(session.countryCode, "91");
    EXPECT_EQ(session.fatherName, "Rohit Verma");
    EXPECT_EQ(session.motherName, "Neha Verma");
    EXPECT_EQ(session.schoolClass, "9");
    EXPECT_FALSE(session.schoolClassId.empty());
    EXPECT_EQ(session.studentId, 9001);
    EXPECT_NE(session.regId, 0);
    EXPECT_EQ(session.AccessToken, bc.data.registrationPackages.at(0).accessToken);
    EXPECT_EQ(session.AccessToken.size(), 48u);
    EXPECT_EQ(session.deviceId, engine::deviceUniqueIdentifier());

    // A wrong value is planted so that the logout must read the device id anew; leaving the field
    // alone or blanking it would both fail.
    session.deviceId = "stale";
    session.cleanuserDetails();
    EXPECT_EQ(session.regId, 0);
    EXPECT_EQ(session.studentId, 0);
    // The loop names each text the logout blanks; the two numbers above go back to 0.
    for (const std::string* cleared :
         {&session.AccessToken, &session.schoolClass, &session.schoolClassId, &session.regName,
          &session.regemail, &session.regMobile, &session.regUsername, &session.countryCode})
        EXPECT_EQ(*cleared, "");
    EXPECT_EQ(session.deviceId, engine::deviceUniqueIdentifier());
    // The parents' names and the last choice stay.
    EXPECT_EQ(session.fatherName, "Rohit Verma");
    EXPECT_EQ(session.motherName, "Neha Verma");
    EXPECT_EQ(session.SelectedSubject, "Physics");
    EXPECT_EQ(session.subjectId, 901);
    EXPECT_EQ(session.selectedChapterId, 90101);
    EXPECT_EQ(session.selectedChapterName, "Motion");
}

// One user's session is filled first, and then another user's reply arrives with a blank token.
// Any field copied before the token is checked would show up as a change from ravi9 to asha9.
TEST_F(Session, ABlankTokenShowsTheNoticeForgetsTheRememberedLoginAndKeepsTheSession) {
    userDetails& session = startSession();
    const Class9::BaseClass good = loginReply("ravi9", "Ravi@123");
    ASSERT_EQ(session.GetUserDetail(good), userDetails::Fill::Filled);
    const std::string token = session.AccessToken;

    // Blank covers more than empty: spaces, tabs and line ends alone count as no token.
    for (const char* blank : {"", " ", "   ", "\t \n"}) {
        SCOPED_TRACE(std::string("token '") + blank + "'");
        // Stored again in each round, because the round before has removed both entries.
        engine::credentials().set("UserName", "ravi9");
        engine::credentials().set("Password", "Ravi@123");
        Class9::BaseClass bc = loginReply("asha9", "Asha@123");
        ASSERT_FALSE(bc.data.registrationPackages.empty());
        // The rest of the reply stays complete, so the result can only come from the token.
        bc.data.registrationPackages.front().accessToken = blank;

        EXPECT_EQ(session.GetUserDetail(bc), userDetails::Fill::BlankToken);
        EXPECT_FALSE(engine::credentials().has("UserName"));
        EXPECT_FALSE(engine::credentials().has("Password"));
        // The token, the user name and the id 9002 are still those of the first login.
        EXPECT_EQ(session.AccessToken, token);
        EXPECT_EQ(session.regUsername, "ravi9");
        EXPECT_EQ(session.studentId, 9002);

        engine::GameObject* notice = h().find("Registrationerror(Clone)");
        ASSERT_NE(notice, nullptr);
        // Its OK button closes it.
        engine::GameObject* ok = nullptr;
        notice->visit([&](engine::GameObject& o) {
            if (o.name == "OkButton") ok = &o;
            return !ok;
        });
        ASSERT_NE(ok, nullptr);
        h().tap(engine::screenRect(*ok).center());
        // The closing is checked after one more step. The notice must be gone before the next
        // round, or that round would find the old one.
        h().step();
        EXPECT_EQ(h().find("Registrationerror(Clone)"), nullptr);
    }
}

// Removing the stored login depends on a user name being there: with only a password stored, the
// blank token leaves it in place.
TEST_F(Session, ABlankTokenWithoutARememberedUserNameLeavesThePasswordEntryAlone) {
    userDetails& session = startSession();
    engine::credentials().set("Password", "left");
    Class9::BaseClass bc;
    // The other arrays are empty here, yet the result is BlankToken, so the token is looked at
    // before the missing records are.
    bc.data.registrationPackages.push_back({" "});
    EXPECT_EQ(session.GetUserDetail(bc), userDetails::Fill::BlankToken);
    EXPECT_EQ(engine::credentials().get("Password").value_or(""), "left");
}

TEST_F(Session, AReplyWithAnEmptyArrayFillsNothingAndShowsNothing) {
    userDetails& session = startSession();
    const Class9::BaseClass good = loginReply("asha9", "Asha@123");
    struct Case {
        const char* what;
        // Each case empties one array through a plain function; lambdas that capture nothing
        // convert to this type.
        void (*empty)(Class9::DATA&);
    };
    const Case cases[] = {
        {"registrationPackages", [](Class9::DATA& d) { d.registrationPackages.clear(); }},
        {"paidAppPackageBean", [](Class9::DATA& d) { d.paidAppPackageBean.clear(); }},
        {"packageHistories", [](Class9::DATA& d) { d.packageHistories.clear(); }},
    };
    // Stored once for all rounds, since a reply with missing records must not forget the login,
    // unlike one with a blank token.
    engine::credentials().set("UserName", "asha9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from a fresh copy of the good reply, so exactly one array is empty at
        // a time.
        Class9::BaseClass bc = good;
        c.empty(bc.data);
        EXPECT_EQ(session.GetUserDetail(bc), userDetails::Fill::MissingRecords);
        // Filling is all or nothing: even when only the last array is missing, the fields the
        // others could supply stay as they were at the start.
        EXPECT_EQ(session.AccessToken, "");
        EXPECT_EQ(session.regUsername, "");
        EXPECT_EQ(session.studentId, 0);
        EXPECT_EQ(h().find("Registrationerror(Clone)"), nullptr);
        EXPECT_TRUE(engine::credentials().has("UserName"));
    }
    // A reply with no members at all (a JSON object the server sent bare) is the same.
    Class9::BaseClass bare;
    // Reading an empty object succeeds and leaves all the arrays empty, so this must end as
    // missing records and not as a blank token.
    ASSERT_TRUE(engine::json::fromJson("{}", bare));
    EXPECT_EQ(session.GetUserDetail(bare), userDetails::Fill::MissingRecords);
}

}  // namespace
