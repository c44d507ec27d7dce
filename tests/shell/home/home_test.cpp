#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "engine/math/text.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "play/loading/loader.h"
#include "play/server/server_settings.h"
#include "shell/home/main_home_ui.h"
#include "tests/shell/home/logged_in_fixture.h"

namespace {

using Class9::MainHome_UI;

class HomeScreen : public LoggedInFixture {
  protected:
    // Opens the home screen as the login does and waits for its subject cards (or the answer).
    void openHome(bool waitForCards = true) {
        ASSERT_TRUE(h().loadScene("MainHomeMenu"));
        home = world().findObjectOfType<MainHome_UI>();
        ASSERT_NE(home, nullptr);
        // Pass false when the reply brings no cards, or the wait would run out and fail the test.
        if (waitForCards) {
            ASSERT_TRUE(waitFor([&] { return cards().size() > 0; })) << errorText();
        }
    }

    // Needs a successful openHome first, since it reads through `home` without a check. The result
    // is a copy, so callers may destroy cards while looping over it.
    std::vector<engine::GameObject*> cards() const {
        std::vector<engine::GameObject*> out;
        // A card already marked for destruction can still hang under the container, so it is not
        // counted.
        for (engine::GameObject* c : home->subjectContainer->children())
            if (!c->destroyPending()) out.push_back(c);
        return out;
    }

    // Relies on the card layout: child 0 holds the name text, child 1 the picture.
    static std::string label(const engine::GameObject& card) {
        return card.child(0).getComponent<engine::Text>()->text;
    }

    // Gives an empty string while there is no screen or text object, so it can be polled at any
    // moment.
    std::string errorText() const { return home && home->Errortxt ? home->Errortxt->text : ""; }

    // The subject request fails: its error text shows, no card appears, and the logout works.
    void failThenLogOut(const std::string& shown) {
        // Stored by hand so that the checks after the logout have something that must disappear.
        engine::credentials().set("UserName", "asha9");
        engine::credentials().set("Password", "Asha@123");
        openHome(false);
        ASSERT_TRUE(waitFor([&] { return !errorText().empty(); }));
        // An empty `shown` is found in every string, so such a caller only requires that some
        // message appeared.
        EXPECT_NE(errorText().find(shown), std::string::npos) << errorText();
        // Ten more frames give a late card the chance to show up and fail the next check.
        h().step(10);
        EXPECT_TRUE(cards().empty());
        EXPECT_TRUE(h().log().contains("subjects")) << "the failure is logged too";

        // Both dialogs are closed before the logout button is tapped, because a tap goes through
        // the screen and not straight to the handler.
        tapOn(*home->alertpanel->findDescendant("NoticeOkButton"));
        tapOn(*home->inspanel->findDescendant("InstructionsCloseButton"));
        tapOn(*h().find("LogoutButton"));
        EXPECT_FALSE(engine::credentials().has("UserName"));
        EXPECT_FALSE(engine::credentials().has("Password"));
        EXPECT_EQ(session->AccessToken, "");
        ASSERT_TRUE(waitForScene("Login"));
    }

    // Not owned. Each openHome looks it up again, since loading the scene anew brings a new
    // component.
    MainHome_UI* home = nullptr;
};

TEST_F(HomeScreen, AsksForTheClassSubjectsAndShowsOneCardEach) {
    openHome();
    auto received = server().requestsTo(standin::Route::Subjects);
    ASSERT_EQ(received.size(), 1u);
    const standin::RecordedRequest& r = received[0];
    EXPECT_EQ(r.method, "GET");
    // The whole list is compared, so an additional or missing parameter fails as well as a wrong
    // value.
    EXPECT_EQ(r.query, (standin::KeyValues{{"className", "9"},
                                           {"studentId", std::to_string(session->studentId)},
                                           {"deviceId", session->deviceId}}));
    EXPECT_EQ(r.header("Authorization"), session->AccessToken) << "the token itself, no scheme word";
    EXPECT_EQ(r.header("Content-Type"), "application/json");

    std::vector<std::string> names;
    for (auto* card : cards()) names.push_back(label(*card));
    EXPECT_EQ(names, (std::vector<std::string>{"Physics", "Chemistry", "Biology", "Maths"}));
    EXPECT_EQ(home->btnList.size(), 4u);
    EXPECT_EQ(home->j, 4);
    EXPECT_EQ(home->userName->text, engine::toUpperAscii(session->regName));
    // Without this, an empty name on both sides would satisfy the comparison above.
    EXPECT_FALSE(home->userName->text.empty());
    EXPECT_EQ(home->studentClass->text, "Class : 9");
    EXPECT_FALSE(home->subjectCard->activeSelf()) << "the template itself stays hidden";
    EXPECT_EQ(h().log().count(engine::LogLevel::Error), 0u) << "the scene loads cleanly";
}

TEST_F(HomeScreen, CardOpensTheSubjectSceneAndStoresTheSubject) {
    openHome();
    // Cards keep the order of the reply, so index 1 is the second subject; the label check stops
    // the test if that changes.
    engine::GameObject* chemistry = cards().at(1);
    ASSERT_EQ(label(*chemistry), "Chemistry");
    // The dialogs shown at first start cover the cards; close them as the student would.
    tapOn(*home->alertpanel->findDescendant("NoticeOkButton"));
    tapOn(*home->inspanel->findDescendant("InstructionsCloseButton"));
    tapOn(*chemistry);
    // The scene name is the subject name followed by "MainMenu".
    ASSERT_TRUE(waitForScene("ChemistryMainMenu"));
    EXPECT_EQ(session->SelectedSubject, "Chemistry");
    EXPECT_EQ(session->subjectId, 902);
}

TEST_F(HomeScreen, NamesAreTrimmedForPicturesAndScenesButShownAsReceived) {
    openHome();
    // The pictures are listed in another order than the subjects, with Chemistry first, so a match
    // by position instead of by name would give Physics the wrong one.
    home->subjectImage = {{"sprites/subjects/Chemistry.png"}, {"sprites/subjects/Physics.png"}};
    home->buildCards(
        R"({"status": 1, "data": [{"id": 71, "name": "Physics  "}, {"id": 72, "name": "Botany"}]})");
    // One frame lets the removal of the cards from the server's reply finish.
    h().step();
    auto made = cards();
    ASSERT_EQ(made.size(), 2u) << "the cards of the earlier reply are gone";
    EXPECT_EQ(label(*made[0]), "Physics  ");
    EXPECT_EQ(made[0]->child(1).getComponent<engine::Image>()->sprite.path, "sprites/subjects/Physics.png");
    EXPECT_TRUE(made[1]->child(1).getComponent<engine::Image>()->sprite.empty()) << "no picture named Botany";

    // press() calls the button directly, so the start dialogs lying over the cards need not be
    // closed here.
    made[0]->getComponent<engine::Button>()->press();
    ASSERT_TRUE(waitForScene("PhysicsMainMenu"));
    // The two trailing spaces are gone from the stored subject, although the label above still has
    // them.
    EXPECT_EQ(session->SelectedSubject, "Physics");
    EXPECT_EQ(session->subjectId, 71);
}

// Runs buildCards over a table of replies. A numeric status of -2 shows the session notice and
// ignores the list beside it; a reply with no status at all is read as a normal list.
TEST_F(HomeScreen, ListRepliesWithoutCards) {
    struct Case {
        const char* reply;
        size_t cards;
        bool sessionOut;
    };
    // -2 and -2.0 are the same JSON number, so both must end the session.
    const Case cases[] = {
        {R"({"status": 1, "data": []})", 0, false},
        {R"({"status": -2, "data": [{"id": 1, "name": "Physics"}]})", 0, true},
        {R"({"status": -2.0, "data": [{"id": 1, "name": "Physics"}]})", 0, true},
        // Only the JSON number ends the session: the text "-2" is read as a list.
        {R"({"status": "-2", "data": [{"id": 1, "name": "Physics"}]})", 1, false},
        {R"({"data": [{"id": 1, "name": "Physics"}, {"id": 2, "name": "Maths"}]})", 2, false},
    };
    openHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Cards of the previous case are removed at once, so the count below can only come from
        // this reply.
        for (auto* card : cards()) world().destroyImmediate(*card);
        // A notice left by a session-out case would otherwise still be found in the next case,
        // which expects none.
        if (auto* notice = h().find("Sessionout(Clone)")) world().destroyImmediate(*notice);
        home->buildCards(c.reply);
        h().step();
        EXPECT_EQ(cards().size(), c.cards);
        EXPECT_EQ(h().find("Sessionout(Clone)") != nullptr, c.sessionOut);
    }
}

TEST_F(HomeScreen, EndedSessionFromTheServerShowsSessionout) {
    server().setFault(standin::Route::Subjects, {standin::FaultKind::SessionEnded});
    openHome(false);
    ASSERT_TRUE(waitFor([&] { return h().find("Sessionout(Clone)") != nullptr; }));
    EXPECT_TRUE(cards().empty());
    // An ended session has its own notice and must not be reported as an error text as well.
    EXPECT_EQ(errorText(), "");
}

TEST_F(HomeScreen, ServerErrorShowsTheClientErrorAndLogoutStillWorks) {
    server().setFault(standin::Route::Subjects, {standin::FaultKind::Http500});
    failThenLogOut("500");
}

TEST_F(HomeScreen, NoConnectionShowsTheClientErrorAndLogoutStillWorks) {
    ServerSettings s = serverSettings();
    // Port 1 on loopback is expected to have no listener, so the request fails without leaving the
    // machine.
    s.baseURL = "https://127.0.0.1:1/";
    setServerSettings(s);
    failThenLogOut("");
}

TEST_F(HomeScreen, LogoutForgetsTheLoginClearsTheSessionAndOpensLogin) {
    engine::credentials().set("UserName", "asha9");
    engine::credentials().set("Password", "Asha@123");
    openHome();
    session->SelectedSubject = "Biology";
    home->logOut();
    // No frame has run since logOut, so these checks see what the call itself did; the scene
    // switch shows only after the step below.
    EXPECT_EQ(session->regId, 0) << "cleared before the scene changes";
    EXPECT_EQ(session->AccessToken, "");
    EXPECT_EQ(session->schoolClass, "");
    EXPECT_EQ(session->studentId, 0);
    EXPECT_EQ(session->SelectedSubject, "Biology") << "the chosen subject survives a logout";
    EXPECT_FALSE(engine::credentials().has("UserName"));
    EXPECT_FALSE(engine::credentials().has("Password"));
    h().step();
    EXPECT_EQ(world().scenes().activeSceneName(), "Login");
}

// This test stores no user name or password, so logOut has to clear the session and leave even
// with nothing to erase.
TEST_F(HomeScreen, LogoutWithoutARememberedLoginStillLeaves) {
    openHome();
    home->logOut();
    EXPECT_EQ(session->AccessToken, "");
    h().step();
    EXPECT_EQ(world().scenes().activeSceneName(), "Login");
}

// Two separate memories keep the panel closed: a static flag that lasts for the run, and the
// "showinstruction" preference that outlives it. resetStatics clears only the first, which is how
// the test imitates a restart.
TEST_F(HomeScreen, InstructionsStayClosedForTheRunOrForGoodWithTheToggle) {
    openHome();
    ASSERT_TRUE(home->inspanel->activeSelf()) << "shown at the first start";
    tapOn(*home->alertpanel->findDescendant("NoticeOkButton"));
    tapOn(*home->inspanel->findDescendant("InstructionsCloseButton"));
    EXPECT_FALSE(home->inspanel->activeSelf());
    // Closing with the toggle off must leave no lasting mark.
    EXPECT_FALSE(engine::prefs().hasKey("showinstruction"));

    openHome();
    EXPECT_FALSE(home->inspanel->activeSelf()) << "closed in this run";
    EXPECT_FALSE(home->alertpanel->activeSelf()) << "the one-time notice too";

    // A new run: the panel is back until it is closed with its toggle on.
    engine::resetStatics();
    openHome();
    ASSERT_TRUE(home->inspanel->activeSelf());
    home->instoggle->getComponent<engine::Toggle>()->setIsOn(true);
    home->closeinspanel();
    // The fallback is 0, so a key that was never written fails here.
    EXPECT_EQ(engine::prefs().getInt("showinstruction", 0), 1);
    // With the run's flag cleared again, only the stored preference can keep the panel closed.
    engine::resetStatics();
    openHome();
    EXPECT_FALSE(home->inspanel->activeSelf()) << "never again once closed with the toggle on";
}

TEST_F(HomeScreen, PicturePanelHidesTheStarsWhileOpen) {
    openHome();
    // The stars must be on beforehand, or finding them hidden later would prove nothing.
    ASSERT_TRUE(home->starparticle->activeSelf());
    home->openimageforscreenshot();
    EXPECT_TRUE(home->imagepanel->activeSelf());
    EXPECT_FALSE(home->starparticle->activeSelf());
    tapOn(*home->imagepanel->findDescendant("PictureCloseButton"));
    EXPECT_FALSE(home->imagepanel->activeSelf());
    EXPECT_TRUE(home->starparticle->activeSelf());
}

TEST_F(HomeScreen, FixedSubjectButtonShowsTheLoadingScreenThenOpensTheScene) {
    openHome();
    ASSERT_TRUE(Class9::Loader::instance);
    engine::GameObject& mainCanvas = *Class9::Loader::instance->mainCanvas;
    engine::GameObject& loadingCanvas = *Class9::Loader::instance->loadingCanvas;
    EXPECT_TRUE(mainCanvas.activeSelf());
    EXPECT_FALSE(loadingCanvas.activeSelf());
    home->LoadBiology();
    // The canvases are swapped inside the LoadBiology call, before another frame runs; the scene
    // itself follows later.
    EXPECT_FALSE(mainCanvas.activeSelf());
    EXPECT_TRUE(loadingCanvas.activeSelf());
    ASSERT_TRUE(waitForScene("BiologyMainMenu"));
}

TEST_F(HomeScreen, SubjectWithoutASceneKeepsTheStudentHere) {
    openHome();
    home->GoToChaptersScene("Astronomy", 99);
    // Two frames leave room for a wrong scene switch to happen before the active scene is checked.
    h().step(2);
    EXPECT_EQ(world().scenes().activeSceneName(), "MainHomeMenu");
    EXPECT_EQ(errorText(), "Astronomy is not available yet.");
    // The student reads the subject name, while the log names the scene that was looked for.
    EXPECT_TRUE(h().log().contains("AstronomyMainMenu"));
}

TEST_F(HomeScreen, ReplyThatIsNoJsonIsToldAsAConnectionProblem) {
    server().setFault(standin::Route::Subjects, {standin::FaultKind::NotJson});
    openHome(false);
    ASSERT_TRUE(waitFor([&] { return !errorText().empty(); }));
    EXPECT_EQ(errorText(), "Please Check Your Connection !!");
    EXPECT_TRUE(cards().empty());
}

TEST_F(HomeScreen, ClassThatIsNoNumberAsksForNothing) {
    // Changed before the scene opens, because the class is read then. The label still shows it as
    // it stands, but no request may go out with it.
    session->schoolClass = "IX";
    openHome(false);
    h().step(5);
    EXPECT_EQ(errorText(), "Your class could not be read. Please log in again.");
    EXPECT_TRUE(server().requestsTo(standin::Route::Subjects).empty());
    EXPECT_EQ(home->studentClass->text, "Class : IX");
}

}  // namespace

namespace {

// A list reply of `n` subjects named "S0", "S1", ...
std::string subjectReply(size_t n) {
    // Ids count from 1 and names from 0: n = 2 gives id 1 with "S0" and id 2 with "S1". With n = 0
    // the list is empty.
    std::string reply = R"({"status": 1, "data": [)";
    for (size_t k = 0; k < n; ++k)
        reply += (k ? "," : "") + std::string(R"({"id": )") + std::to_string(k + 1) + R"(, "name": "S)" +
                 std::to_string(k) + "\"}";
    return reply + "]}";
}

TEST_F(HomeScreen, AListFarLongerThanAnyCatalogueShowsItsFirstCardsWithOneError) {
    openHome();
    // Exactly at the limit, one above it and far above it: the first must log no error, the other
    // two one each.
    const size_t lengths[] = {MainHome_UI::kMaxCards, MainHome_UI::kMaxCards + 1, 20000};
    for (size_t n : lengths) {
        SCOPED_TRACE(n);
        // The log is emptied each round so that the error count belongs to this reply alone.
        h().log().clear();
        home->buildCards(subjectReply(n));
        h().step();
        auto made = cards();
        ASSERT_EQ(made.size(), MainHome_UI::kMaxCards);
        EXPECT_EQ(label(*made.front()), "S0");
        EXPECT_EQ(label(*made.back()), "S" + std::to_string(MainHome_UI::kMaxCards - 1));
        // The button list is rebuilt with each reply; if it were only appended to, the second
        // round would already exceed the limit.
        EXPECT_EQ(home->btnList.size(), MainHome_UI::kMaxCards);
        const size_t errors = n > MainHome_UI::kMaxCards ? 1u : 0u;
        EXPECT_EQ(h().log().count(engine::LogLevel::Error), errors);
        if (errors) {
            EXPECT_TRUE(h().log().contains(engine::LogLevel::Error,
                                           "The subjects reply lists " + std::to_string(n) + " subjects"));
        }
    }
    tapOn(*home->alertpanel->findDescendant("NoticeOkButton"));
    tapOn(*home->inspanel->findDescendant("InstructionsCloseButton"));
    cards().back()->getComponent<engine::Button>()->press();
    h().step(2);
    // The last card kept has index kMaxCards - 1, and since ids start at 1 its id equals
    // kMaxCards.
    EXPECT_EQ(session->subjectId, static_cast<int>(MainHome_UI::kMaxCards));
    EXPECT_EQ(session->SelectedSubject, "S" + std::to_string(MainHome_UI::kMaxCards - 1));
}

}  // namespace
