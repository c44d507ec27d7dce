/*
 * Runs the parent login of three grades through one set of typed tests: a parent logs in, picks a
 * child from the list, and the child's PIN opens the home scene. Both steps post to the same
 * address, so the tests tell them apart by their order in the server's record. The fixture
 * prepares the scenes but leaves loading to openLogin, because a remembered login is sent as soon
 * as the screen starts. Besides the screen, the tests watch state that outlives it: the remembered
 * credentials, the preferences and each grade's results token.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "play/loading/register_loading.h"
#include "play/results/results_token.h"
#include "shell/parent_login/login_ui_mang.h"
#include "shell/parent_login/register_parent_login.h"
#include "tests/play/support/shell_fixture.h"
#include "tests/shell/login/canned_login_host.h"

namespace {

// A parent of the seed and the child a grade's screen accepts.
struct SeedChild {
    const char* parent;
    const char* parentPassword;
    const char* name;
    const char* pin;
    // The number behind the child's login code: 6001 goes out as "STU6001", and the bare number is
    // what ends up in the preferences.
    int id;
};

// Left undefined on purpose, so a screen type without a specialisation below fails to compile.
template <class Screen>
struct GradeOf;
template <>
struct GradeOf<Class6::LoginUiMang> {
    // Selects the content folder and, less 6, the column of the table of accepted children.
    static constexpr int grade = 6;
    // Returns a reference, so a test can plant an old value in the grade's token and see whether a
    // reply replaces it.
    static std::string& token() { return Class6::resultsToken(); }
    static constexpr SeedChild child{"meera.parent", "Parent@123", "Kabir Shah", "1111", 6001};
};
template <>
struct GradeOf<Class7::LoginUiMang> {
    static constexpr int grade = 7;
    static std::string& token() { return Class7::resultsToken(); }
    static constexpr SeedChild child{"meera.parent", "Parent@123", "Isha Shah", "2222", 7001};
};
template <>
struct GradeOf<Class8::LoginUiMang> {
    static constexpr int grade = 8;
    static std::string& token() { return Class8::resultsToken(); }
    static constexpr SeedChild child{"dev.parent", "Parent@456", "Tara Rao", "3333", 8001};
};

// The grade's own "Login" scene from content/, with a bare home scene to land on.
template <class Screen>
class ParentLogin : public ShellFixture {
  protected:
    using Grade = GradeOf<Screen>;

    // Registers the component types before any scene is loaded and adds the scenes without opening
    // one. That leaves a test room to store credentials before openLogin.
    void SetUp() override {
        ShellFixture::SetUp();
        registerParentLoginComponents(engine::registry());
        // The wait's spinner.
        registerLoadingComponents(engine::registry());
        // For grade 7 this gives "/content/scenes/class7/login.json" under the source directory.
        const std::string file = std::string(ORRERY_SOURCE_DIR) + "/content/scenes/class" +
                                 std::to_string(Grade::grade) + "/login.json";
        auto text = engine::readTextFile(file);
        ASSERT_TRUE(text) << file;
        h().addScene("Login", *text);
        h().addScene("MainHomeMenu", R"({"scene": "MainHomeMenu", "objects": [{"id": 1, "name": "Home"}]})");
    }

    // Can be called again within a test: it reloads the scene and points screen at the new
    // instance, as the old one went with its scene.
    void openLogin() {
        ASSERT_TRUE(h().loadScene("Login"));
        h().step();
        screen = world().template findObjectOfType<Screen>();
        ASSERT_NE(screen, nullptr);
    }

    // Throws when the name is missing, which ends the test with that name in the report instead of
    // a null dereference.
    engine::GameObject& object(const std::string& name) {
        if (engine::GameObject* found = findAny(name)) return *found;
        throw std::runtime_error("no object " + name);
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // The tap gives the field the focus and the keys then go to it. Text is added to what is
    // there, "9" after "0000" giving "00009", so a field in use has to be emptied first.
    void typeInto(const std::string& field, const std::string& text) {
        tapOn(object(field));
        h().type(text);
    }
    std::string messageText() { return screen->message->text; }
    bool loading() { return screen->loadingPanel->activeSelf(); }
    // Takes the hidden loading panel as the sign of an answer. It must be called with a request
    // already out, since otherwise it succeeds at once.
    void waitForAnswer() {
        ASSERT_TRUE(waitFor([&] { return !loading(); })) << "no answer";
    }

    // Expects empty fields and no remembered login; a remembered pair would be sent in place of
    // what is typed here.
    void logInAsParent(const std::string& user, const std::string& password) {
        typeInto("UserName", user);
        typeInto("Password", password);
        tapOn(object("LoginButton"));
        // Checked straight after the tap, with no wait between, so the panel has to come up with
        // the tap itself.
        ASSERT_TRUE(loading()) << "the loading panel shows while the request is out";
        waitForAnswer();
    }

    // The student buttons now in the content area, in order.
    std::vector<engine::GameObject*> studentButtons() {
        std::vector<engine::GameObject*> out;
        // A button marked for destruction can still be among the children, so it is left out of
        // the count.
        for (engine::GameObject* c : screen->ContentPanel1->children())
            if (!c->destroyPending()) out.push_back(c);
        return out;
    }
    // The text sits on the button's first child, not on the button.
    static std::string label(const engine::GameObject& button) {
        return button.child(0).template getComponent<engine::Text>()->text;
    }
    engine::GameObject& buttonFor(const std::string& name) {
        for (engine::GameObject* b : studentButtons())
            if (label(*b) == "NAME: " + name) return *b;
        throw std::runtime_error("no button for " + name);
    }

    // Picks `name` from the list (as its button does: a third button lies beyond the edge until the
    // list is scrolled) and sends `pin`.
    void sendPin(const std::string& name, const std::string& pin) {
        // StudentName and StudentId run in parallel, so the place of the name gives the id: for
        // the second name it is StudentId's second entry. A missing name gives an index equal to
        // the size, which the check below refuses.
        const auto& names = screen->StudentName;
        const size_t i = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        ASSERT_LT(i, names.size()) << name;
        screen->ValidateUser(screen->StudentId.at(i), name);
        ASSERT_TRUE(shown("ValidateForm"));
        typeInto("Pin", pin);
        tapOn(object("PinButton"));
        // An accepted PIN leaves the loading panel up until the scene changes.
        ASSERT_TRUE(waitFor([&] { return world().scenes().activeSceneName() != "Login" || !loading(); }));
    }

    // The stand-in's address is left out: its random port can hold a four-digit PIN.
    bool logMentions(const std::string& fragment) {
        // With port 41111, for instance, the address would contain the PIN "1111" and count as a
        // leak.
        const std::string address = "127.0.0.1:" + std::to_string(this->server().port());
        for (const engine::LogLine& line : h().log().lines()) {
            std::string text = line.text;
            // Works on a copy of the line and removes every occurrence; each pass shortens the
            // text, so the loop ends.
            for (size_t at; (at = text.find(address)) != std::string::npos;) text.erase(at, address.size());
            if (text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // Set by openLogin and owned by the scene. After a change to the home scene it must not be
    // read; messages streamed into a failed wait are fine because they are evaluated on failure,
    // with the login still up.
    Screen* screen = nullptr;
};

using Screens = ::testing::Types<Class6::LoginUiMang, Class7::LoginUiMang, Class8::LoginUiMang>;
// Runs each test once per screen type. Since the fixture is a template, the tests reach its
// members through this-> and its types through TestFixture.
TYPED_TEST_SUITE(ParentLogin, Screens);

// The whole path with accepted answers, checked at both requests and then in what is left behind
// after the scene has changed.
TYPED_TEST(ParentLogin, ParentThenChildThenPinOpensTheHomeScene) {
    const SeedChild c = TestFixture::Grade::child;
    this->openLogin();
    EXPECT_TRUE(this->server().requestsTo(standin::Route::ParentLogin).empty())
        << "nothing sent before a tap";
    this->logInAsParent(c.parent, c.parentPassword);
    ASSERT_TRUE(this->shown("ShowChild")) << this->messageText();
    EXPECT_FALSE(this->shown("LoginForm"));
    EXPECT_EQ(this->messageText(), "");

    auto sent = this->server().requestsTo(standin::Route::ParentLogin);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/beta/app/app_login");
    EXPECT_TRUE(sent[0].query.empty());
    EXPECT_EQ(sent[0].body,
              std::string(R"({"username":")") + c.parent + R"(","password":")" + c.parentPassword + R"("})");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    EXPECT_FALSE(sent[0].header("Authorization")) << "the parent login carries no token";
    EXPECT_EQ(engine::credentials().get("UserName"), c.parent) << "the login is remembered";
    EXPECT_EQ(engine::credentials().get("Password"), c.parentPassword);

    this->tapOn(this->buttonFor(c.name));
    EXPECT_TRUE(this->shown("ValidateForm"));
    EXPECT_TRUE(this->shown("NeededThings"));
    EXPECT_FALSE(this->shown("ShowChild"));
    EXPECT_EQ(this->screen->uName->text(), c.name);
    // Copied now, because the second request is compared after the screen has gone.
    const std::string code = this->screen->tempUserId;
    EXPECT_EQ(code, "STU" + std::to_string(c.id));

    this->typeInto("Pin", c.pin);
    this->tapOn(this->object("PinButton"));
    ASSERT_TRUE(this->waitForScene("MainHomeMenu")) << this->messageText();
    // Fetched again, since the earlier list was taken before the PIN was sent; the parent's
    // request stays at index 0.
    sent = this->server().requestsTo(standin::Route::ParentLogin);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].path, "/beta/app/app_login") << "both steps use one address";
    // The PIN step has the same body shape as the parent's: the student code stands as the user
    // name and the PIN as the password.
    EXPECT_EQ(sent[1].body, R"({"username":")" + code + R"(","password":")" + c.pin + R"("})");
    EXPECT_FALSE(sent[1].header("Authorization"));

    // The number is stored without the "STU" of the login code.
    EXPECT_EQ(engine::prefs().getInt("studentId"), c.id);
    EXPECT_EQ(engine::prefs().getString("studentName"), c.name);
    const std::string token = TestFixture::Grade::token();
    EXPECT_EQ(token.size(), 48u) << "the PIN reply's token is the grade's results token";
    for (const std::string& secret : {std::string(c.parentPassword), std::string(c.pin), token})
        EXPECT_FALSE(this->logMentions(secret)) << "the log shows a secret";
}

TYPED_TEST(ParentLogin, RefusedParentLoginShowsItsMessageAndRemembersNothing) {
    this->openLogin();
    this->logInAsParent("meera.parent", "wrong-password");
    EXPECT_EQ(this->messageText(), "Invalid UserName Or Password !!");
    EXPECT_TRUE(this->shown("LoginForm"));
    EXPECT_FALSE(this->shown("ShowChild"));
    // Nothing may be stored after a refusal, or the next start of the screen would send the
    // refused pair by itself.
    EXPECT_FALSE(engine::credentials().has("UserName"));
    EXPECT_FALSE(engine::credentials().has("Password"));
    EXPECT_EQ(this->screen->UserName->text(), "meera.parent") << "what was typed stays";
}

TYPED_TEST(ParentLogin, AConnectionFailureShowsTheConnectionMessage) {
    this->openLogin();
    // Set after the scene has opened; with no remembered login, the tap that follows makes the
    // first request and meets the fault.
    this->server().setFault(standin::Route::ParentLogin, standin::Fault{standin::FaultKind::Http500});
    this->logInAsParent("meera.parent", "Parent@123");
    EXPECT_EQ(this->messageText(), "Please Check Your Connection !!");
    EXPECT_TRUE(this->shown("LoginForm"));
    EXPECT_TRUE(this->studentButtons().empty());
    EXPECT_FALSE(engine::credentials().has("UserName"));
}

TYPED_TEST(ParentLogin, ARememberedLoginIsSentAtStartAndStaysAsItWas) {
    // Must be stored before openLogin, because the screen looks for a remembered pair when it
    // starts.
    engine::credentials().set("UserName", "nair.parent");
    engine::credentials().set("Password", "Parent@789");
    this->openLogin();
    this->waitForAnswer();
    auto sent = this->server().requestsTo(standin::Route::ParentLogin);
    ASSERT_EQ(sent.size(), 1u) << "sent without a tap";
    EXPECT_EQ(sent[0].body, R"({"username":"nair.parent","password":"Parent@789"})");
    ASSERT_TRUE(this->shown("ShowChild"));

    // Three children: three buttons in reply order, and a content area of 3 x 540.
    auto buttons = this->studentButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(this->label(*buttons[0]), "NAME: Anu Nair");
    EXPECT_EQ(this->label(*buttons[1]), "NAME: Manu Nair");
    EXPECT_EQ(this->label(*buttons[2]), "NAME: Devi Nair");
    // The ids follow the same order as the buttons, which picking a child by index relies on.
    EXPECT_EQ(this->screen->StudentId, (std::vector<std::string>{"STU6002", "STU7002", "STU8002"}));
    EXPECT_FLOAT_EQ(this->screen->ContentPanel1->rectTransform()->sizeDelta.x, 1620.f);
}

TYPED_TEST(ParentLogin, ARefusedRememberedLoginStaysAndTheButtonSendsItAgain) {
    engine::credentials().set("UserName", "nair.parent");
    engine::credentials().set("Password", "no-longer-valid");
    this->openLogin();
    this->waitForAnswer();
    EXPECT_EQ(this->messageText(), "Invalid UserName Or Password !!");
    EXPECT_TRUE(this->shown("LoginForm"));
    EXPECT_EQ(engine::credentials().get("Password"), "no-longer-valid") << "a refusal changes nothing else";

    // A pair the server would accept. The refusal at the end therefore also shows that the typed
    // values were not the ones sent.
    this->typeInto("UserName", "meera.parent");
    this->typeInto("Password", "Parent@123");
    this->tapOn(this->object("LoginButton"));
    this->waitForAnswer();
    auto sent = this->server().requestsTo(standin::Route::ParentLogin);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, R"({"username":"nair.parent","password":"no-longer-valid"})")
        << "the remembered pair wins over the fields";
    EXPECT_EQ(this->messageText(), "Invalid UserName Or Password !!");
}

// Each child of the three-child parent against each grade's class test.
TYPED_TEST(ParentLogin, TheClassTestOfTheGradeDecidesAndEveryReplySetsTheToken) {
    struct Case {
        const char* name;
        const char* pin;
        // Read with grade - 6 as the index, so the order of the three values is fixed.
        bool accepted[3];  // by grades 6, 7, 8
    };
    // Taken with the canned reply of className "6" and studentClass 1 further down, which all
    // three screens accept, the rows show two rules. On the grade 6 and 8 screens acceptance goes
    // with className "6"; on the grade 7 screen it goes with studentClass 1, whatever the
    // className.
    const Case cases[] = {
        {"Anu Nair", "4441", {true, false, true}},    // className "6", studentClass 6
        {"Manu Nair", "4442", {false, true, false}},  // className "7", studentClass 1
        {"Devi Nair", "4443", {true, false, true}},   // className "6", studentClass 8
    };
    const int column = TestFixture::Grade::grade - 6;
    std::string lastToken;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh screen each time, with no remembered login to send at its start.
        engine::credentials().remove("UserName");
        engine::credentials().remove("Password");
        this->openLogin();
        this->logInAsParent("nair.parent", "Parent@789");
        // Planted after the parent's login, so a new value can come from nothing but the PIN
        // reply.
        TestFixture::Grade::token() = "stale";
        this->sendPin(c.name, c.pin);
        const std::string token = TestFixture::Grade::token();
        EXPECT_EQ(token.size(), 48u) << "the reply's token replaces the old one, before any test";
        // Starts empty and then holds the token of the child before, so each PIN reply has to
        // bring a different one.
        EXPECT_NE(token, lastToken);
        lastToken = token;
        if (c.accepted[column]) {
            ASSERT_TRUE(this->waitForScene("MainHomeMenu"));
            EXPECT_EQ(engine::prefs().getString("studentName"), c.name);
        } else {
            EXPECT_EQ(this->messageText(), "Invalid Pin !!");
            EXPECT_TRUE(this->shown("ValidateForm")) << "the PIN form stays";
            // A change of scene may take a frame to show, so two more are run before concluding
            // that the login stayed.
            this->h().step(2);
            EXPECT_EQ(this->world().scenes().activeSceneName(), "Login");
        }
    }
}

TYPED_TEST(ParentLogin, AWrongPinIsRefusedAndTheRightOneThenAccepted) {
    const SeedChild c = TestFixture::Grade::child;
    this->openLogin();
    this->logInAsParent(c.parent, c.parentPassword);
    TestFixture::Grade::token() = "stale";
    // None of the three grades' children has this PIN.
    this->sendPin(c.name, "0000");
    EXPECT_EQ(this->messageText(), "Invalid Pin !!");
    EXPECT_NE(TestFixture::Grade::token(), "stale") << "a refused reply replaces the token too";
    // The child's details are written on acceptance, so after a refusal there must be no key at
    // all.
    EXPECT_FALSE(engine::prefs().hasKey("studentId"));

    // The refused PIN is still in the field; without this, typing "1111" would send "00001111".
    this->screen->Pin->setText("");
    this->typeInto("Pin", c.pin);
    this->tapOn(this->object("PinButton"));
    ASSERT_TRUE(this->waitForScene("MainHomeMenu"));
    EXPECT_EQ(TestFixture::Grade::token().size(), 48u);
}

// While a reply is awaited the form under "Please wait..." takes no taps or typing and shows it;
// the answer gives the form its controls back.
TYPED_TEST(ParentLogin, WhileAnAnswerIsAwaitedTheFormIsBusy) {
    const SeedChild c = TestFixture::Grade::child;
    this->openLogin();
    auto& server = this->server();
    // True when both controls are live. A field and button that disagree are reported as a failure
    // here, so a false result means the whole form is off unless that failure was recorded.
    auto controlsLive = [&](const std::string& field, const std::string& button) {
        const bool f = this->object(field).template getComponent<engine::InputField>()->isInteractable();
        const bool b = this->object(button).template getComponent<engine::Button>()->isInteractable();
        EXPECT_EQ(f, b) << field << " and " << button;
        return f && b;
    };
    auto sentCount = [&] { return server.requestsTo(standin::Route::ParentLogin).size(); };

    // Makes the server keep its reply back until releaseHeld, which holds the screen in its
    // waiting state for as long as the checks need.
    server.setFault(standin::Route::ParentLogin, standin::Fault{standin::FaultKind::NoAnswer, 0, 1});
    this->typeInto("UserName", c.parent);
    this->typeInto("Password", c.parentPassword);
    ASSERT_TRUE(controlsLive("UserName", "LoginButton"));
    this->tapOn(this->object("LoginButton"));
    // A held request has certainly reached the server, so what follows is tested in the middle of
    // the wait.
    ASSERT_TRUE(this->waitFor([&] { return server.heldCount() == 1; }));
    this->h().step(3);
    ASSERT_TRUE(this->loading());
    EXPECT_TRUE(this->shown("LoginForm")) << "the form stays in sight under the wait";
    EXPECT_FALSE(controlsLive("UserName", "LoginButton"));
    EXPECT_FALSE(controlsLive("Password", "LoginButton"));
    // Tries both ways of disturbing the form. The typing is judged by the field's text just below,
    // the second tap by the count of requests after the release.
    this->typeInto("UserName", "more");
    this->tapOn(this->object("LoginButton"));
    this->h().step(3);
    EXPECT_EQ(this->screen->UserName->text(), c.parent) << "no typing into a busy form";
    server.releaseHeld();
    this->waitForAnswer();
    EXPECT_EQ(sentCount(), 1u) << "no second login while the first was out";
    ASSERT_TRUE(this->shown("ShowChild")) << this->messageText();

    // The PIN form waits the same way, and is live again after a refusal.
    server.setFault(standin::Route::ParentLogin, standin::Fault{standin::FaultKind::NoAnswer, 0, 1});
    // Opens the PIN form directly with the code built from the id, "STU6001" for the grade 6
    // child.
    this->screen->ValidateUser("STU" + std::to_string(c.id), c.name);
    this->typeInto("Pin", "0000");
    this->tapOn(this->object("PinButton"));
    ASSERT_TRUE(this->waitFor([&] { return server.heldCount() == 1; }));
    this->h().step(3);
    ASSERT_TRUE(this->loading());
    EXPECT_FALSE(controlsLive("Pin", "PinButton"));
    this->typeInto("Pin", "9");
    EXPECT_EQ(this->screen->Pin->text(), "0000");
    server.releaseHeld();
    this->waitForAnswer();
    // Once released, the server judges the PIN as usual, and "0000" is not this child's.
    EXPECT_EQ(this->messageText(), "Invalid Pin !!");
    EXPECT_TRUE(controlsLive("Pin", "PinButton"));
    this->typeInto("Pin", "9");
    // The added digit shows that the field takes typing again, and the zeros before it that a
    // refusal leaves the entered PIN in place.
    EXPECT_EQ(this->screen->Pin->text(), "00009");
}

// Replies the stand-in never gives, from a canned host on the same address shape.
TYPED_TEST(ParentLogin, OddRepliesFollowTheStatusRules) {
    CannedLoginHost canned;
    ASSERT_TRUE(canned.start());
    // The screen's own address is not changed. The URL is handed to the steps by hand, so the
    // fields and buttons play no part in this test.
    const std::string url = canned.baseUrl() + "app/ar_app_login";
    this->openLogin();

    // An accepted parent with no children: the list shows empty and the content area has width 0.
    canned.setLoginReply(R"({"status": 1, "data": {"name": "P", "students": []}})");
    // The body is a filler, as the canned host answers with the reply set above. The step finishes
    // over later frames, hence the wait.
    this->screen->startStep(this->screen->ValidateParentData(url, R"({"username":"p","password":"q"})"));
    ASSERT_TRUE(this->waitFor([&] { return this->shown("ShowChild"); }));
    EXPECT_TRUE(this->studentButtons().empty());
    EXPECT_FLOAT_EQ(this->screen->ContentPanel1->rectTransform()->sizeDelta.x, 0.f);

    // A reply that is no JSON at all is a refusal.
    canned.setLoginReply("<html>busy</html>");
    // The planted value has to turn into an empty one: a reply without a token clears the old
    // token instead of leaving it in use.
    TestFixture::Grade::token() = "stale";
    this->screen->startStep(this->screen->ValidateUserPin(url, R"({"username":"S","password":"1"})"));
    ASSERT_TRUE(this->waitFor([&] { return !this->messageText().empty(); }));
    EXPECT_EQ(this->messageText(), "Invalid Pin !!");
    EXPECT_EQ(TestFixture::Grade::token(), "");

    // Status 2 with a passing class test is accepted.
    canned.setLoginReply(R"({"status": 2, "data": {"studentName": "Zoya", "className": "6", "id": 42,
                             "studentClass": 1, "token": "tok-status-2"}})");
    // This combination of className and studentClass passes the test of all three grades, so the
    // outcome hangs on the status alone.
    this->screen->startStep(this->screen->ValidateUserPin(url, R"({"username":"S","password":"1"})"));
    ASSERT_TRUE(this->waitForScene("MainHomeMenu")) << this->messageText();
    EXPECT_EQ(TestFixture::Grade::token(), "tok-status-2");
    // The stored id comes from the reply, not from the "S" sent as the user name.
    EXPECT_EQ(engine::prefs().getInt("studentId"), 42);
    EXPECT_EQ(engine::prefs().getString("studentName"), "Zoya");
    EXPECT_FALSE(this->logMentions("tok-status-2"));
}

// A suite of its own per grade, and so a stand-in of its own: the lock it leaves on the child
// reaches no other test.
template <class Screen>
class ParentLoginLock : public ParentLogin<Screen> {};
TYPED_TEST_SUITE(ParentLoginLock, Screens);

// Five wrong PINs use up the tries, and the right one must then look like one more wrong PIN, with
// no scene change and nothing stored.
TYPED_TEST(ParentLoginLock, AfterFiveWrongPinsTheRightOneShowsAsAWrongPin) {
    const SeedChild c = TestFixture::Grade::child;
    this->openLogin();
    this->logInAsParent(c.parent, c.parentPassword);
    for (int i = 0; i < 5; ++i) {
        // The previous PIN stays in the field after a refusal, and sendPin types without emptying
        // it.
        this->screen->Pin->setText("");
        // Sends "0000" to "0004", none of which is the PIN of a child used here.
        this->sendPin(c.name, "000" + std::to_string(i));
        // One parent login and i + 1 PINs make 2 + i requests: 2 on the first pass and 6 on the
        // last, so the right PIN below is the seventh.
        ASSERT_TRUE(this->waitFor(
            [&] { return this->server().requestsTo(standin::Route::ParentLogin).size() == 2u + i; }));
        EXPECT_EQ(this->messageText(), "Invalid Pin !!") << i;
    }
    // The refusal text is the same as before, so the line is blanked to show that the sixth PIN
    // brought its own.
    this->screen->message->setText("");
    this->screen->Pin->setText("");
    this->sendPin(c.name, c.pin);
    ASSERT_TRUE(
        this->waitFor([&] { return this->server().requestsTo(standin::Route::ParentLogin).size() == 7u; }));
    EXPECT_EQ(this->messageText(), "Invalid Pin !!") << "the child's PIN step is locked for a while";
    EXPECT_TRUE(this->shown("ValidateForm")) << "the PIN form stays";
    this->h().step(2);
    EXPECT_EQ(this->world().scenes().activeSceneName(), "Login");
    EXPECT_FALSE(engine::prefs().hasKey("studentId"));
}

}  // namespace
