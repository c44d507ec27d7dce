#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/crypto/app_key.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "standin_fixture.h"

using standin::Route;
using standintest::Exchange;
using standintest::StandinTest;

namespace {

class StandinAccounts : public StandinTest {
  protected:
    // The base class is constructed before the sink is added, so lines logged during its
    // construction are not captured.
    StandinAccounts() : capture(std::make_shared<engine::CaptureSink>()) { engine::log::addSink(capture); }
    // The sink was registered through free functions rather than in this object, so it is taken
    // out by hand; otherwise it would stay registered after the test ends.
    ~StandinAccounts() override { engine::log::removeSink(capture); }

    // User and password are pasted into the JSON text unescaped, so a value with a quote or
    // backslash would break the body.
    Exchange login(const std::string& user, const std::string& password) {
        return client->postJson(
            url("app/ar_app_login?deviceId=d1&deviceType=x"),
            R"({"username":")" + user + R"(","password":")" + password + R"(","deviceId":"d1"})");
    }
    // Posts an empty body, so the route sees its arguments in the query alone; callers must
    // percent-encode the values themselves.
    Exchange bare(const std::string& pathAndQuery, const std::string& token = "") {
        return client->postJson(url(pathAndQuery), "", token);
    }

    std::shared_ptr<engine::CaptureSink> capture;
};

TEST_F(StandinAccounts, LoginRepliesTheStudentRecordAndAToken) {
    Exchange e = login("tess", "pw-tess");
    ASSERT_EQ(e.status, 200);
    // The lines below index a const reference, where nlohmann's operator[] must not meet a missing
    // key, so a refused login has to stop the test here.
    ASSERT_EQ(e.json["status"], 1) << e.text;
    const auto& data = e.json["data"];
    EXPECT_EQ(data["registrationPackages"][0]["accessToken"].get<std::string>().size(), 48u);
    EXPECT_EQ(data["registration"]["username"], "tess");
    EXPECT_EQ(data["registration"]["id"], 5);
    EXPECT_EQ(data["registration"]["deviceId"], "d1");
    EXPECT_EQ(data["paidAppPackageBean"][0]["schoolClass"], "9");
    // The catalog tests pass this same id as studentId.
    EXPECT_EQ(data["packageHistories"][0]["id"], 501);
    // Each login has its own token.
    EXPECT_NE(loginToken(), data["registrationPackages"][0]["accessToken"].get<std::string>());
}

TEST_F(StandinAccounts, RejectedLoginsAnswerStatusZeroWithoutAToken) {
    // Besides wrong and empty passwords, this tries tess's password under another name, and pat,
    // which the timing test below uses as the known name on the parent route.
    const std::pair<const char*, const char*> cases[] = {
        {"tess", "wrong"}, {"tess", ""}, {"nobody", "pw-tess"}, {"pat", "pw-pat"}, {"C6", "1234"}};
    for (const auto& [user, password] : cases) {
        Exchange e = login(user, password);
        EXPECT_EQ(e.status, 200) << user;
        EXPECT_EQ(e.json["status"], 0) << user;
        // Searching the raw text finds the field name at any depth of the reply.
        EXPECT_FALSE(e.text.find("accessToken") != std::string::npos) << user;
    }
    Exchange garbage = client->postJson(url("app/ar_app_login?deviceId=d1"), "not json");
    EXPECT_EQ(garbage.json["status"], 0);
}

TEST_F(StandinAccounts, AnUnknownUserNameCostsAsMuchAsAWrongPassword) {
    // Hashes slow enough that one check stands out from the round trip (a fresh store: seeding
    // keeps the hashes it made before).
    server->stop();
    auto o = options();
    o.dataDir = dir.path("slow-data");
    o.passwordIterations = 200000;
    // The new Server object is built before the assignment destroys the old one, which is why the
    // old one was stopped first.
    server = std::make_unique<standin::Server>(o);
    ASSERT_TRUE(server->start());
    client = std::make_unique<standintest::Client>(server->caFile());

    using Clock = std::chrono::steady_clock;
    // Takes the quickest of three runs, because scheduling noise can only add time: runs of 80, 75
    // and 130 ms give 0.075.
    auto fastest = [](auto&& attempt) {
        Clock::duration best = Clock::duration::max();
        for (int i = 0; i < 3; ++i) {
            const auto start = Clock::now();
            attempt();
            best = std::min(best, Clock::now() - start);
        }
        return std::chrono::duration<double>(best).count();
    };
    // The password is fixed, so the two parent attempts differ in the user name alone.
    const auto parent = [&](const std::string& user) {
        return client->postJson(url("beta/app/app_login"),
                                R"({"username":")" + user + R"(","password":"x"})");
    };
    // Each row pairs a known and an unknown name on one route, so that both timings include the
    // same round trip.
    const struct {
        const char* what;
        std::function<Exchange()> known, unknown;
    } routes[] = {
        {"student login", [&] { return login("tess", "wrong"); }, [&] { return login("nobody", "wrong"); }},
        {"parent login", [&] { return parent("pat"); }, [&] { return parent("nobody"); }},
    };
    for (const auto& r : routes) {
        // This call also runs before the timed ones, so connection set-up by the new client does
        // not fall into the first measurement.
        EXPECT_EQ(r.unknown().json["status"], 0) << r.what;
        // The check is one-sided and loose: with 0.10 s for the known name, the unknown one must
        // take more than 0.03 s.
        const double known = fastest(r.known);
        const double unknown = fastest(r.unknown);
        // Without a hash check the unknown name answers in a small fraction of the time.
        EXPECT_GT(unknown, known * 0.3) << r.what << ": " << unknown << " s against " << known << " s";
    }
}

TEST_F(StandinAccounts, RegistrationNeedsTheLoggedCodeAndGivesALoginThatWorks) {
    // Registration takes the number and country code 91 as separate fields, while the code routes
    // and lastOtp take them joined, here as 919123456789.
    const std::string mobile = "9123456789";
    Exchange early = client->postJson(
        url("registration/new?isAr=true"),
        R"({"data":{"registration":{"name":"Nia Roy","mobile":")" + mobile + R"(","countryCode":"91"}}})");
    EXPECT_EQ(early.json["status"], 0) << "registered before the code was checked";

    Exchange sent =
        bare("ajax/mobile-sendOTP?mobile=91" + mobile + "&username=Nia%20Roy&email=n%40x.org&deviceType=x");
    ASSERT_EQ(sent.json["status"], 1) << sent.text;
    // lastOtp gives an optional, so it is asserted before the dereferences below.
    auto code = server->lastOtp("91" + mobile);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->size(), 6u);
    EXPECT_TRUE(capture->contains(*code)) << "the code is delivered through the log";

    // Picks a code sure to be wrong: 000000, or 111111 should the real one be 000000. The real
    // code is accepted afterwards, so one wrong try does not void it.
    Exchange wrong =
        bare("ajax/verify-otp?mobile=91" + mobile + "&otp=" + (*code == "000000" ? "111111" : "000000"));
    EXPECT_EQ(wrong.json["type"], "error");
    // Before any login the check carries an empty Authorization header; the route does not need one.
    auto check = std::make_shared<engine::net::Request>(
        "POST", url("ajax/verify-otp?mobile=91" + mobile + "&otp=" + *code));
    check->setHeader("Content-Type", "application/json");
    check->setHeader("Authorization", "");
    Exchange right = client->send(check);
    EXPECT_EQ(right.json["type"], "success") << right.text;

    Exchange reg = client->postJson(
        url("registration/new?isAr=true"),
        R"({"data":{"registration":{"name":"Nia Roy","email":"n@x.org","deviceType":"android","mobile":")" +
            mobile + R"(","ipAddress":"","countryCode":"91","deviceId":"d9","regTypeFlag":"S"}}})");
    ASSERT_EQ(reg.json["status"], 1) << reg.text;
    const std::string username = reg.json["data"]["username"];
    // The reply carries the new account's password encrypted under the app key; the test decrypts
    // it to log in as the new user would.
    const std::string password = engine::crypto::decryptWithAppKey(
        reg.json["data"]["password"].get<std::string>(), standin::defaultAppKey());
    // An empty password would make the log check and the login below prove nothing.
    ASSERT_FALSE(password.empty());
    EXPECT_FALSE(capture->contains(password)) << "a password reached the log";

    Exchange in = login(username, password);
    ASSERT_EQ(in.json["status"], 1) << in.text;
    // The registration body named no class, yet the new account comes out in class 9.
    EXPECT_EQ(in.json["data"]["paidAppPackageBean"][0]["schoolClass"], "9");
    EXPECT_EQ(in.json["data"]["registration"]["mobile"], mobile);

    Exchange again =
        bare("ajax/mobile-sendOTP?mobile=91" + mobile + "&username=Nia&email=n%40x.org&deviceType=x");
    EXPECT_EQ(again.json["status"], 0) << "a registered number gets no second account";
}

TEST_F(StandinAccounts, ForgottenPasswordIsReplacedWithTheRightCodeOnly) {
    Exchange unknown = bare("ajax/forgot-password-otp?username=nobody");
    EXPECT_EQ(unknown.json["status"], 0);
    Exchange sent = bare("ajax/forgot-password-otp?username=tess");
    ASSERT_EQ(sent.json["status"], 1);
    EXPECT_FALSE(sent.json["data"].get<std::string>().empty()) << "the prompt shows this text";
    // For a password change the code is filed under the user name, not under a mobile number.
    auto code = server->lastOtp("tess");
    ASSERT_TRUE(code.has_value());

    // The new password is fixed as new-pw, so a test varies the confirmation and the code.
    auto change = [&](const std::string& otp, const std::string& confirm) {
        return client->postJson(
            url("registration/change-password"),
            R"({"status":0,"data":{"username":"tess","newPassword":"new-pw","confirmPassword":")" + confirm +
                R"(","registrationOtp":")" + otp + R"("},"error":"","msg":""})");
    };
    // Both refusals come before the accepted change with the same code, so they also show that
    // neither a mismatched confirmation nor a single wrong code uses it up.
    EXPECT_EQ(change(*code, "New-pw").json["status"], 0) << "confirmation differs in case";
    EXPECT_EQ(change(*code == "000000" ? "111111" : "000000", "new-pw").json["status"], 0);
    EXPECT_EQ(login("tess", "pw-tess").json["status"], 1) << "a refused change keeps the old password";
    EXPECT_EQ(change(*code, "new-pw").json["status"], 1);
    EXPECT_EQ(change(*code, "new-pw").json["status"], 0) << "a code serves once";
    EXPECT_EQ(login("tess", "pw-tess").json["status"], 0);
    EXPECT_EQ(login("tess", "new-pw").json["status"], 1);
}

TEST_F(StandinAccounts, ACodeIsVoidAfterFiveWrongTries) {
    // The confirmation matches here, so the code alone decides the outcome.
    auto change = [&](const std::string& otp) {
        return client->postJson(
            url("registration/change-password"),
            R"({"status":0,"data":{"username":"tess","newPassword":"new-pw","confirmPassword":"new-pw",)"
            R"("registrationOtp":")" +
                otp + R"("},"error":"","msg":""})");
    };
    // Wrong codes that differ from the right one in a digit each.
    auto wrongOf = [](const std::string& code, int i) {
        // Raises the digit at position i by one, with 9 wrapping to 0: code 129456 with i = 2
        // becomes 120456. The result can't equal the code, and i from 0 to 4 gives five different
        // wrong codes. The code must be non-empty and made of digits.
        std::string w = code;
        w[static_cast<size_t>(i) % w.size()] =
            static_cast<char>('0' + (w[static_cast<size_t>(i) % w.size()] - '0' + 1) % 10);
        return w;
    };

    ASSERT_EQ(bare("ajax/forgot-password-otp?username=tess").json["status"], 1);
    auto code = server->lastOtp("tess");
    ASSERT_TRUE(code.has_value());
    // ASSERT keeps the count exact, as a try that was not refused would shift the limit being
    // tested.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(change(wrongOf(*code, i)).json["status"], 0) << i;
    // The fifth reply is kept so that its text can be compared with the answer to the right code.
    Exchange fifth = change(wrongOf(*code, 4));
    EXPECT_EQ(fifth.json["status"], 0);
    Exchange right = change(*code);
    EXPECT_EQ(right.json["status"], 0) << "the code is void after five wrong tries";
    EXPECT_EQ(right.text, fifth.text) << "and answered as a wrong code";
    EXPECT_EQ(login("tess", "pw-tess").json["status"], 1) << "the password is unchanged";

    // A fresh code starts a fresh count, and four wrong tries leave it good.
    ASSERT_EQ(bare("ajax/forgot-password-otp?username=tess").json["status"], 1);
    code = server->lastOtp("tess");
    ASSERT_TRUE(code.has_value());
    // Together with the first round this fixes the limit: after four wrong tries the code still
    // works, after five it does not.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(change(wrongOf(*code, i)).json["status"], 0) << i;
    EXPECT_EQ(change(*code).json["status"], 1);
    EXPECT_EQ(login("tess", "new-pw").json["status"], 1);

    // The mobile number check counts the same way.
    const std::string mobile = "919876500001";
    ASSERT_EQ(bare("ajax/forgot-username-otp?mobile=" + mobile).json["status"], 1);
    code = server->lastOtp(mobile);
    ASSERT_TRUE(code.has_value());
    // These tries go to the check route itself, which reports through type instead of status.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(bare("ajax/verify-otp?mobile=" + mobile + "&otp=" + wrongOf(*code, i)).json["type"],
                  "error");
    Exchange late = bare("ajax/verify-otp?mobile=" + mobile + "&otp=" + *code);
    EXPECT_EQ(late.json["type"], "error") << late.text;
    EXPECT_EQ(late.json["message"], "Invalid OTP");
    // No check succeeded for this number, so the user name is still withheld.
    EXPECT_EQ(bare("ajax/send-username?mobile=" + mobile).json["status"], 0);
}

TEST_F(StandinAccounts, ForgottenUserNameIsSentOnlyAfterTheCodeCheck) {
    EXPECT_EQ(bare("ajax/forgot-username-otp?mobile=910000").json["status"], 0);
    ASSERT_EQ(bare("ajax/forgot-username-otp?mobile=919876500001").json["status"], 1);
    EXPECT_EQ(bare("ajax/send-username?mobile=919876500001").json["status"], 0) << "sent before the check";
    auto code = server->lastOtp("919876500001");
    ASSERT_TRUE(code.has_value());
    ASSERT_EQ(bare("ajax/verify-otp?mobile=919876500001&otp=" + *code).json["type"], "success");
    // Cleared so that a match on tess below can only come from the message about to be sent, not
    // from earlier log lines.
    capture->clear();
    EXPECT_EQ(bare("ajax/send-username?mobile=919876500001").json["status"], 1);
    EXPECT_TRUE(capture->contains("tess"));
}

TEST_F(StandinAccounts, CountryCodesAndTheDevelopmentRoutes) {
    Exchange c = client->get(url("ajax/country-codes"));
    ASSERT_EQ(c.json["data"].size(), 1u) << c.text;
    EXPECT_EQ(c.json["data"][0]["name"], "India");
    EXPECT_EQ(c.json["data"][0]["phoneCode"], 91);

    // The query starts with a bare dev-42 that has no equals sign; the server records it as a key,
    // in first place.
    Exchange dev = client->postJson(url("education/app/ar_app_login?dev-42&ipAddress=127.0.0.1"),
                                    R"({"username":"tess","password":"pw-tess"})");
    EXPECT_EQ(dev.json["status"], 1) << dev.text;
    EXPECT_EQ(dev.json["data"]["paidAppPackageBean"][0]["schoolClass"], "9");
    auto recorded = server->requestsTo(Route::DevLogin);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].query.front().first, "dev-42");

    // The same route is tried with a form body and then with a JSON body, and must read the user
    // from both.
    auto form =
        client->http().postForm(url("api/register"), {{"user", "u1"}, {"host", "h"}, {"password", "p"}});
    EXPECT_EQ(client->send(form).json["user"], "u1");
    EXPECT_EQ(
        client->postJson(url("api/register"), R"({"user":"u2","host":"h","password":"p"})").json["user"],
        "u2");
}

TEST_F(StandinAccounts, AQueryValueWithAmpersandAndSpacesIsRecordedAsOneValue) {
    // Unencoded, the ampersand would split the query into two parameters. The other values hold a
    // plus, a slash and equals signs, which must also survive decoding.
    const std::string name = "Ann & Bo Smith";
    bare("ajax/mobile-sendOTP?mobile=919000011111&username=" + engine::percentEncode(name) + "&email=" +
         engine::percentEncode("a+b@x.org") + "&deviceType=" + engine::percentEncode("EXLH8+/A=="));
    auto recorded = server->requestsTo(Route::RegistrationOtp);
    ASSERT_EQ(recorded.size(), 1u);
    const standin::KeyValues expected{
        {"mobile", "919000011111"}, {"username", name}, {"email", "a+b@x.org"}, {"deviceType", "EXLH8+/A=="}};
    // Comparing the whole list checks the order and number of the parameters as well as their
    // values.
    EXPECT_EQ(recorded[0].query, expected);
    EXPECT_EQ(recorded[0].method, "POST");
    EXPECT_EQ(recorded[0].path, "/ajax/mobile-sendOTP");
}

}  // namespace
