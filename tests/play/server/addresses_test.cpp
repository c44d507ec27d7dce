/*
 * Pins down two text helpers of the requests namespace without sending anything. One table
 * compares whole built addresses as literal strings, so the base, the path, the order of the keys
 * and the percent-encoding are all fixed at once; the server settings are swapped for a known base
 * around that test. The other table feeds reply texts to the session check and says which of them
 * end the session.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/server/server_requests.h"
#include "play/server/server_settings.h"

namespace {

class Addresses : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = serverSettings();
        ServerSettings s = saved_;
        s.baseURL = "https://host.test/";
        setServerSettings(s);
    }
    // Without this, later tests in the same process would build their addresses on host.test.
    void TearDown() override { setServerSettings(saved_); }

  private:
    ServerSettings saved_;
};

TEST_F(Addresses, AreTheBaseThePathAndEachEncodedValueInOrder) {
    struct Case {
        std::string made;
        const char* expected;
    };
    // The addresses are built while this array is initialised, after SetUp has run, so they see
    // the test's base.
    const Case cases[] = {
        {requests::subjectsAddress("9", 9001, "ab-12"),
         "https://host.test/api/ar/ar-subjects?className=9&studentId=9001&deviceId=ab-12"},
        {requests::chaptersAddress(901, 0, ""),
         "https://host.test/api/ar/ar-chapters-subject?subjectId=901&studentId=0&deviceId="},
        {requests::bundleRecordAddress(-5, 9002, "d"),
         "https://host.test/api/ar/ar-chapters-by-id?id=-5&studentId=9002&deviceId=d"},
        // A component's own path in place of the usual one.
        {requests::chaptersAddress(3, 4, "d", "other/list?subject="),
         "https://host.test/other/list?subject=3&studentId=4&deviceId=d"},
        {requests::bundleRecordAddress(7, 8, "d d", "other/record?id="),
         "https://host.test/other/record?id=7&studentId=8&deviceId=d%20d"},
        // Base64 survives as a query value.
        {requests::loginAddress("dev 1", "q+/x=="),
         "https://host.test/app/ar_app_login?deviceId=dev%201&deviceType=q%2B%2Fx%3D%3D"},
        // Country code and number written together; typed texts encoded.
        {requests::registrationOtpAddress("91", "9000000009", "Asha & Co", "a+b@x.in", "k="),
         "https://host.test/ajax/mobile-sendOTP?mobile=919000000009&username=Asha%20%26%20Co"
         "&email=a%2Bb%40x.in&deviceType=k%3D"},
        {requests::mobileAddress("ajax/send-username?mobile=", "+91", "900"),
         "https://host.test/ajax/send-username?mobile=%2B91900"},
        {requests::userNameAddress("ajax/forgot-password-otp?username=", "a&b c"),
         "https://host.test/ajax/forgot-password-otp?username=a%26b%20c"},
        {requests::otpCheckAddress("ajax/verify-otp?mobile=", "91", "9000000001", "12 34"),
         "https://host.test/ajax/verify-otp?mobile=919000000001&otp=12%2034"},
        {requests::countryCodesAddress(), "https://host.test/ajax/country-codes"},
        {requests::registrationAddress(), "https://host.test/registration/new?isAr=true"},
        {requests::address("registration/change-password"), "https://host.test/registration/change-password"},
        // Non-ASCII text goes as its UTF-8 bytes.
        {requests::userNameAddress("u?n=", "é"), "https://host.test/u?n=%C3%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.made, c.expected);
}

// Both the type and the place of the status count. The number may be written -2 or -2.0 and stand
// anywhere in the top object, but the text "-2", a status inside "data" and one inside an array do
// not end the session.
TEST(SessionEnded, OnlyTheJsonNumberMinusTwoEndsTheSession) {
    struct Case {
        const char* reply;
        bool ended;
    };
    const Case cases[] = {
        {R"({"status": -2, "data": []})", true},
        {R"({"status": -2.0})", true},
        {R"({"data": [], "status": -2})", true},
        {R"({"status": "-2"})", false},
        {R"({"status": 1, "data": []})", false},
        {R"({"status": -1})", false},
        {R"({"data": []})", false},
        {R"({"status": null})", false},
        {R"([{"status": -2}])", false},
        {R"({"data": {"status": -2}})", false},
        {"<html>-2</html>", false},
        {"", false},
    };
    // The reply is printed on a mismatch, since the loop alone would not tell which row failed.
    for (const Case& c : cases) EXPECT_EQ(requests::sessionEnded(c.reply), c.ended) << c.reply;
}

}  // namespace
