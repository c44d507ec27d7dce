/*
 * Drives the sign-up, forgotten user name and forgotten password flows of a login scene, from the
 * first form to the reply that ends each. The tests tap and type in the scene or call the screen's
 * handlers directly, then compare the message line with the requests the server recorded and the
 * code it issued. Replies arrive while the harness steps, so an act that sends something is
 * followed by a wait for its effect. The flows share one message line, which is often blanked
 * first so that text found afterwards belongs to the act just made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"
#include "engine/store/device.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "play/server/app_key_cipher.h"
#include "tests/shell/login/login_fixture.h"

namespace {

// The sign-up and recovery panels of the login scene, driven by taps and typing against the stand-in.
class OtpFlows : public LoginFixture {
  protected:
    // Ends with the notice closed and two start-up answers in. Both matter to the registration
    // test, which picks a country from the list and compares the IP address in the posted record.
    void SetUp() override {
        LoginFixture::SetUp();
        openLogin();
        closeNotice();
        ASSERT_TRUE(waitFor([&] { return !screen->countrydropdown->options.empty(); })) << "no country list";
        ASSERT_TRUE(waitFor([&] { return !screen->ipAddresss.empty(); })) << "no IP lookup answer";
        panels = world().findObjectOfType<loginUiManager>();
    }

    // Runs the clock 0.6 s after the tap so that the panel is in place before its fields are
    // filled.
    void openPanel(const std::string& link) {
        tapOn(link);
        h().advance(0.6f);
    }
    // A button of one panel (the panels share button names).
    void tapIn(const std::string& panel, const std::string& button) {
        // The search starts at the panel because "SendOtpButton" exists in three of them; a search
        // by name alone could tap another panel's button. The button must exist there, as the
        // result is dereferenced.
        tapOn(*object(panel).findDescendant(button));
        h().step();
    }
    // Empties the field before typing, so a second fill in one test, such as the right code after
    // a wrong one, replaces the text instead of adding to it.
    void fill(const std::string& field, const std::string& text) {
        auto* input = object(field).getComponent<engine::InputField>();
        input->setText("");
        typeInto(field, text);
    }
    // Selects the first entry whose text matches exactly, through setValue with its index. FAIL
    // leaves this helper but not the calling test, which runs on with the old selection.
    void pick(const std::string& dropdown, const std::string& text) {
        auto* d = object(dropdown).getComponent<engine::Dropdown>();
        for (size_t i = 0; i < d->options.size(); ++i)
            if (d->options[i].text == text) return d->setValue(static_cast<int>(i));
        FAIL() << "no entry " << text << " in " << dropdown;
    }
    std::string prompt() { return object("Prompt").getComponent<engine::Text>()->text; }
    // Waits for one exact text, so other messages on the way do not end the wait.
    bool waitForMessage(const std::string& text) {
        return waitFor([&] { return messageText() == text; });
    }
    // Taps the OTP panel's submit button once its panel has come in.
    void submitCode(const std::string& code) {
        // Gives the panel 1.6 s to arrive. A test that sends further codes while the panel is
        // already open fills and taps by itself instead.
        h().advance(1.6f);
        fill("OtpField", code);
        tapOn("OtpSubmitButton");
    }
    // No line of the screen's own (the stand-in's lines are its own log of the codes it sends).
    void expectNotLogged(const std::string& secret) {
        for (const auto& line : h().log().lines()) {
            if (line.text.rfind("stand-in", 0) == 0) continue;
            EXPECT_EQ(line.text.find(secret), std::string::npos) << "logged: " << line.text;
        }
    }

    // Found in the loaded scene and owned by it, so it must not be used once another scene has
    // replaced the login.
    loginUiManager* panels = nullptr;
};

// Sends two code requests from one filled form, the first to pin down how the dialling code is cut
// out and the second to carry on to the home scene.
TEST_F(OtpFlows, RegistrationSendsTheCodeThenRegistersAndLogsIn) {
    openPanel("SignupLink");
    fill("Name", "Zara Khan");
    fill("Emailid", "zara@example.com");
    fill("Mobileno", "7000000123");
    tapIn("signupPanel", "NextButton");
    h().advance(0.6f);
    ASSERT_TRUE(panels->signupDetailsPanel->activeSelf());
    pick("BoardDropdown", "CBSE");
    pick("ClassDropdown", "Class 9");
    // The code is what follows the entry's first "-", even within a country's name.
    pick("CountryDropdown", "Guinea-Bissau-245");
    // Without this, a text already on the line could end the wait below before the reply is in.
    screen->message->setText("");
    tapIn("signupDetailsPanel", "SendOtpButton");
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    EXPECT_EQ(screen->countrycode, "Bissau-245");
    // The cut-out code is put straight in front of the number: "Bissau-245" and "7000000123" join
    // with nothing between them.
    EXPECT_EQ(server().requestsTo(standin::Route::RegistrationOtp)[0].queryValue("mobile"),
              "Bissau-2457000000123");

    // The same panel's request again, now for India.
    pick("CountryDropdown", "India-91");
    screen->message->setText("");
    // Calling the handler sends again without a tap. The name, e-mail and number typed earlier are
    // still in their fields, so just the country differs.
    screen->SendOtp4Registration();
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    auto sent = server().requestsTo(standin::Route::RegistrationOtp);
    // The server keeps both requests, so the one for India is at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].query, (standin::KeyValues{{"mobile", "917000000123"},
                                                 {"username", "Zara Khan"},
                                                 {"email", "zara@example.com"},
                                                 {"deviceType", screen->deviceType}}))
        << "the dialling code joined to the number";
    EXPECT_FALSE(sent[1].header("Authorization"));
    // The prompt repeats the number as typed, whereas the request carried it with 91 in front.
    EXPECT_EQ(prompt(), "Please enter the OTP recieved on 7000000123 below.");

    // Codes are looked up by the full number that was sent. The first request went out under
    // another number, so its code cannot be mistaken for this one.
    const auto code = server().lastOtp("917000000123");
    ASSERT_TRUE(code);
    // The screen goes with its scene.
    const std::string ip = screen->ipAddresss;
    submitCode(*code);
    ASSERT_TRUE(waitForScene("MainHomeMenu"));

    auto checks = server().requestsTo(standin::Route::CheckOtp);
    ASSERT_EQ(checks.size(), 1u);
    // The check must name the same joined number as the request for the code.
    EXPECT_EQ(checks[0].query, (standin::KeyValues{{"mobile", "917000000123"}, {"otp", *code}}));
    auto registered = server().requestsTo(standin::Route::Registration);
    ASSERT_EQ(registered.size(), 1u);
    auto body = engine::json::parse(registered[0].body);
    ASSERT_TRUE(body);
    const auto& record = (*body)["data"]["registration"];
    // Comparing the dumped text of an ordered object checks the order of the keys as well as their
    // values. Here the number and the country code are separate, unlike in the two code requests.
    EXPECT_EQ(record.dump(), nlohmann::ordered_json({{"name", "Zara Khan"},
                                                     {"email", "zara@example.com"},
                                                     {"deviceType", "android"},
                                                     {"mobile", "7000000123"},
                                                     {"ipAddress", ip},
                                                     {"countryCode", "91"},
                                                     {"deviceId", engine::deviceUniqueIdentifier()},
                                                     {"regTypeFlag", "S"}})
                                 .dump());
    EXPECT_FALSE(registered[0].header("Authorization"));

    // The login that follows uses the returned user name and the decrypted password.
    auto logins = server().requestsTo(standin::Route::Login);
    ASSERT_EQ(logins.size(), 1u);
    auto loginBody = engine::json::parse(logins[0].body);
    // The test did not choose these two values, so it reads them from the login request and uses
    // them for the checks below.
    const std::string user = (*loginBody)["username"].get<std::string>();
    const std::string password = (*loginBody)["password"].get<std::string>();
    // A prefix test: "Zara Khan" becomes "zarakhan", and whatever follows it in the user name is
    // left open.
    EXPECT_EQ(user.rfind("zarakhan", 0), 0u) << user;
    EXPECT_EQ(password.size(), 10u);
    EXPECT_EQ(remembered("UserName"), user);
    EXPECT_EQ(remembered("Password"), password);
    expectNotLogged(*code);
    expectNotLogged(password);
}

// The cases run in order on one screen and build on each other. The user name set by one is still
// there when the next sets the new password, so moving or removing a case changes which check the
// later ones reach.
TEST_F(OtpFlows, InputChecksShowTheirTextsAndSendNothing) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* shown;
    };
    const Case cases[] = {
        {"sign-up with a field empty", [&] { panels->fillRegistrationDetails(); }, "Please fill the Details"},
        {"sign-up with a bad e-mail",
         [&] {
             // All three fields are filled so that the test for empty ones passes and the e-mail
             // check is reached; the address has no "@".
             screen->Name->setText("A");
             screen->Emailid->setText("a.example.com");
             screen->Mobileno->setText("7000000001");
             panels->fillRegistrationDetails();
         },
         "Please enter valid Email Id"},
        {"registration with nothing chosen", [&] { screen->SendOtp4Registration(); },
         "Please select the Details"},
        {"user name with no number", [&] { screen->SendOtp4Username(); }, "Please Enter Mobile Number"},
        {"password with no user name", [&] { screen->sendOtp4ChngPass(); }, "Please Enter Username"},
        {"password with no new one",
         [&] {
             screen->forgotPassUserName->setText("asha9");
             screen->sendOtp4ChngPass();
         },
         "Please Enter New Password"},
        {"password with no confirmation",
         [&] {
             screen->newPass->setText("Secret@1");
             screen->sendOtp4ChngPass();
         },
         "Please Enter Confirm Password"},
        {"passwords differing in case",
         [&] {
             // Differs from "Secret@1" in the case of one letter, so a comparison that ignored
             // case would let it through.
             screen->confirmPass->setText("secret@1");
             screen->sendOtp4ChngPass();
         },
         "Passwords Don't Match"},
        {"a submit with no code", [&] { screen->submitOtp(1); }, "Please Enter OTP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->message->setText("");
        c.act();
        // Read with no step in between: these complaints are put up by the handler itself, not by
        // a reply.
        EXPECT_EQ(messageText(), c.shown);
    }
    // Mended, the sign-up moves on to the school details with no complaint left under them.
    screen->message->setText("");
    screen->Name->setText("A");
    screen->Mobileno->setText("7000000001");
    screen->Emailid->setText("a.example.com");
    panels->fillRegistrationDetails();
    // The complaint has to be on the line first; otherwise the empty text after the corrected try
    // would prove nothing.
    ASSERT_EQ(messageText(), "Please enter valid Email Id");
    screen->Emailid->setText("a@example.com");
    panels->fillRegistrationDetails();
    EXPECT_EQ(messageText(), "");
    // Gives a request that was wrongly started some frames to reach the server before its record
    // is read.
    h().step(5);
    for (auto route : {standin::Route::RegistrationOtp, standin::Route::ForgotUsernameOtp,
                       standin::Route::ForgotPasswordOtp, standin::Route::CheckOtp})
        EXPECT_TRUE(server().requestsTo(route).empty()) << standin::routeName(route);
}

TEST_F(OtpFlows, OnlyNumbersOfFourToFifteenCharactersAskForAUserNameCode) {
    // The scene's field stops at 15 characters; the check itself is what is tried here.
    screen->mobileNumber->characterLimit = 0;
    struct Case {
        std::string number;
        bool sent;
    };
    // The lengths sit on both sides of each bound: 3 and 16 are turned away, 4 and 15 are sent.
    for (const Case& c : {Case{"123", false}, Case{"1234567890123456", false}, Case{"1234", true},
                          Case{"123456789012345", true}}) {
        SCOPED_TRACE(c.number);
        // Cleared on each pass, so a count of one means this number's own request.
        server().clearRequests();
        screen->message->setText("");
        screen->mobileNumber->setText(c.number);
        screen->SendOtp4Username();
        if (c.sent) {
            ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
            auto sent = server().requestsTo(standin::Route::ForgotUsernameOtp);
            ASSERT_EQ(sent.size(), 1u);
            // No country is picked in this flow, yet 91 goes in front: "1234" is sent as "911234".
            EXPECT_EQ(sent[0].query, (standin::KeyValues{{"mobile", "91" + c.number}}));
        } else {
            // A number of the wrong length is dropped without a message, so there is no effect to
            // wait for and a few frames have to do.
            h().step(5);
            EXPECT_TRUE(server().requestsTo(standin::Route::ForgotUsernameOtp).empty());
            EXPECT_EQ(messageText(), "");
        }
    }
}

TEST_F(OtpFlows, ForgottenUserNameWaitsThroughAWrongCodeThenSendsTheName) {
    // The scene's colour of the message line: the complaints' red.
    const engine::Color complaint = screen->message->color;
    // If the two colours were equal, the colour checks below could not tell a success from a
    // complaint.
    ASSERT_FALSE(complaint == Class9::LoginUiMang::kSuccessColour);
    openPanel("ForgotUsernameLink");
    fill("MobileNumber", "9000000001");
    tapIn("forgotUsername", "SendOtpButton");
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    EXPECT_TRUE(screen->message->color == Class9::LoginUiMang::kSuccessColour)
        << "the code was sent: " << messageText();
    const auto code = server().lastOtp("919000000001");
    ASSERT_TRUE(code);
    EXPECT_EQ(prompt(), "Please enter the OTP recieved on 9000000001 below.");

    // Kept because the line is not blanked before the wrong code; the refusal is recognised by the
    // text changing from this one.
    const std::string sentNews = messageText();
    // Picks a code sure to be wrong: "000000", or "111111" should the real code happen to be
    // "000000".
    submitCode(*code == "000000" ? "111111" : "000000");
    ASSERT_TRUE(waitFor([&] { return server().requestsTo(standin::Route::CheckOtp).size() == 1; }));
    // The refusal replaces the news of the sent code once its reply is in.
    ASSERT_TRUE(waitFor([&] { return messageText() != sentNews; })) << messageText();
    EXPECT_NE(messageText(), " OTP Verified Successfully");
    EXPECT_FALSE(messageText().empty());
    EXPECT_TRUE(screen->message->color == complaint) << "a refused code: " << messageText();
    EXPECT_TRUE(server().requestsTo(standin::Route::SendUsername).empty()) << "a refused code sends nothing";

    // The panel stayed open after the refusal, so the right code goes in at once, without
    // submitCode's wait.
    fill("OtpField", *code);
    tapOn("OtpSubmitButton");
    ASSERT_TRUE(waitFor([&] { return server().requestsTo(standin::Route::SendUsername).size() == 1; }));
    EXPECT_EQ(server().requestsTo(standin::Route::SendUsername)[0].query,
              (standin::KeyValues{{"mobile", "919000000001"}}));
    ASSERT_TRUE(waitFor([&] { return screen->mobileNumber->text().empty(); })) << "the fields are reset";
    EXPECT_TRUE(screen->otpField->text().empty());
    EXPECT_TRUE(screen->message->color == Class9::LoginUiMang::kSuccessColour)
        << "the user name was sent: " << messageText();
    // A complaint after a success is red again.
    screen->SendOtp4Username();
    EXPECT_EQ(messageText(), "Please Enter Mobile Number");
    EXPECT_TRUE(screen->message->color == complaint);
    expectNotLogged(*code);
}

// Follows the password flow to a login with the new password, and on the way checks that the
// shared submit button serves whichever request came last.
TEST_F(OtpFlows, ForgottenPasswordSetsANewOneThatLogsIn) {
    openPanel("ForgotPasswordLink");
    fill("ForgotPassUserName", "ravi9");
    fill("NewPass", "Ravi@456");
    fill("ConfirmPass", "Ravi@456");
    tapIn("forgotPassword", "SendOtpButton");
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    auto asked = server().requestsTo(standin::Route::ForgotPasswordOtp);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, (standin::KeyValues{{"username", "ravi9"}}));
    EXPECT_EQ(prompt(), messageText()) << "the prompt is the reply's text";
    // This flow sends no number, so the code is filed under the user name.
    const auto code = server().lastOtp("ravi9");
    ASSERT_TRUE(code);

    screen->message->setText("");
    submitCode(*code);
    ASSERT_TRUE(waitFor([&] { return server().requestsTo(standin::Route::ChangePassword).size() == 1; }));
    // Its answer closes the OTP panel: let that happen before the panel is asked for again.
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    // The body is compared as text, so key order, spacing and the fixed outer fields all count.
    // The adjacent raw strings join into one, with the code spliced in before the closing part.
    EXPECT_EQ(
        server().requestsTo(standin::Route::ChangePassword)[0].body,
        R"({"status":0,"data":{"username":"ravi9","newPassword":"Ravi@456","confirmPassword":"Ravi@456",)"
        R"("registrationOtp":")" +
            *code + R"("},"error":"","msg":""})");
    EXPECT_TRUE(server().requestsTo(standin::Route::CheckOtp).empty())
        << "the new-password post checks the code";
    h().step(3);

    // A later OTP request of another kind rebinds the submit button.
    screen->mobileNumber->setText("9000000002");
    screen->message->setText("");
    screen->SendOtp4Username();
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    // Whether this code is right does not matter. What counts is the route it takes: one CheckOtp
    // request, and still a single ChangePassword request, show that the earlier binding is gone.
    submitCode("123456");
    ASSERT_TRUE(waitFor([&] { return server().requestsTo(standin::Route::CheckOtp).size() == 1; }));
    EXPECT_EQ(server().requestsTo(standin::Route::ChangePassword).size(), 1u);

    // The new password logs in.
    panels->closeScale(screen->otpPanel.get());
    h().advance(1.6f);
    screen->UserName->setText("");
    screen->Password->setText("");
    logInAs("ravi9", "Ravi@456");
    ASSERT_TRUE(waitForScene("MainHomeMenu")) << messageText();
    expectNotLogged("Ravi@456");
}

// Five codes are refused, then the right one is sent and must get the very same text, so the
// screen gives no sign that the code has become void.
TEST_F(OtpFlows, AfterFiveWrongCodesTheRightOneShowsAsAWrongCode) {
    openPanel("ForgotPasswordLink");
    fill("ForgotPassUserName", "asha9");
    fill("NewPass", "Guess@123");
    fill("ConfirmPass", "Guess@123");
    tapIn("forgotPassword", "SendOtpButton");
    ASSERT_TRUE(waitFor([&] { return !messageText().empty(); }));
    const auto code = server().lastOtp("asha9");
    ASSERT_TRUE(code);
    // Each differs from the code in one digit.
    auto wrong = [&](size_t i) {
        std::string w = *code;
        // Moves digit i up by one and wraps round, so "4" becomes "5" and "9" becomes "0". A
        // different i changes a different digit, so the five wrong codes also differ from each
        // other.
        w[i] = static_cast<char>('0' + (w[i] - '0' + 1) % 10);
        return w;
    };
    // Here sent is the total of password posts expected after this try. Waiting for that total and
    // then for a text ties the returned message to this code.
    auto send = [&](const std::string& otp, size_t sent) {
        screen->message->setText("");
        fill("OtpField", otp);
        tapOn("OtpSubmitButton");
        EXPECT_TRUE(
            waitFor([&] { return server().requestsTo(standin::Route::ChangePassword).size() == sent; }));
        EXPECT_TRUE(waitFor([&] { return !messageText().empty(); }));
        return messageText();
    };
    h().advance(1.6f);
    // The first refusal's text serves as the reference for the later ones; the next line makes
    // sure it is not the success text.
    const std::string wrongText = send(wrong(0), 1);
    EXPECT_NE(wrongText, "Password changed successfully");
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(send(wrong(i), i + 1), wrongText) << i;
    EXPECT_EQ(send(*code, 6), wrongText) << "the code is void after five wrong tries";
    EXPECT_TRUE(object("OtpField").activeInHierarchy()) << "the OTP panel stays for another try";
}

TEST_F(OtpFlows, FailuresAndGarbledVerdictsShowTheConnectionMessage) {
    struct Case {
        standin::Route route;
        standin::FaultKind fault;
    };
    screen->mobileNumber->setText("9000000001");
    for (const Case& c : {Case{standin::Route::ForgotUsernameOtp, standin::FaultKind::Http500},
                          Case{standin::Route::ForgotUsernameOtp, standin::FaultKind::NotJson}}) {
        // The fault is removed at the end of each pass, so the genuine request after the loop gets
        // its normal answer.
        server().setFault(c.route, standin::Fault{c.fault});
        screen->message->setText("");
        screen->SendOtp4Username();
        ASSERT_TRUE(waitForMessage("Please Check Your Connection !!"));
        server().clearFaults();
    }
    // A check answered with no verdict keeps the flow waiting: the user name is not sent.
    screen->SendOtp4Username();
    ASSERT_TRUE(waitFor([&] { return server().lastOtp("919000000001").has_value(); }));
    // The code exists as soon as the server has handled the request; these frames give its reply
    // time to reach the screen before the check is submitted.
    h().step(5);
    server().setFault(standin::Route::CheckOtp, standin::Fault{standin::FaultKind::NotJson});
    screen->message->setText("");
    // The right code is entered, so the garbled verdict is the one thing that can hold the flow
    // back.
    screen->otpField->setText(*server().lastOtp("919000000001"));
    screen->submitOtp(1);
    ASSERT_TRUE(waitForMessage("Please Check Your Connection !!"));
    h().step(5);
    EXPECT_TRUE(server().requestsTo(standin::Route::SendUsername).empty());
}

}  // namespace
