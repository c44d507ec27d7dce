// The login host's account routes: login, country codes, registration, OTPs and recovery.
#include <cctype>

#include "engine/crypto/app_key.h"
#include "engine/crypto/hash.h"
#include "engine/crypto/random_bytes.h"
#include "engine/log/log.h"
#include "standin/replies.h"
#include "standin/service.h"

namespace standin {

namespace {

// New accounts join the class of the student login road.
constexpr const char* kRegistrationClass = "9";

// The device id is passed in because the reply repeats the one the caller sent, not the one stored
// with the account. The password hash is not among the copied fields and must stay out of them.
Json registrationOf(const Account& a, const std::string& deviceId) {
    return Json{{"id", a.id},
                {"name", a.name},
                {"email", a.email},
                {"username", a.username},
                {"mobile", a.mobile},
                {"fatherName", a.fatherName},
                {"motherName", a.motherName},
                {"deviceId", deviceId},
                {"countryCode", a.countryCode}};
}

// Each random byte picks one character by its remainder. The alphabet has 56 characters and leaves
// out l, o, I, O, 0 and 1, which are easy to misread. The "- 1" keeps the terminating zero out of
// the choice: byte 200 gives 200 % 56 = 32, which is 'J'.
std::string randomText(size_t length) {
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    engine::crypto::Bytes random = engine::crypto::randomBytes(length);
    // A short result from the generator would silently give a shorter password, so it ends the
    // request with an exception instead.
    if (random.size() != length) throw std::runtime_error("no random bytes for a password");
    std::string out;
    for (std::uint8_t b : random) out.push_back(alphabet[b % (sizeof alphabet - 1)]);
    return out;
}

// Keeps the first ten letters and digits in lower case, so "New Student 2024" becomes
// "newstudent". A name with none of them falls back to "student". The casts matter because the
// cctype functions are undefined for negative char values, which bytes of non-ASCII text can be.
std::string usernameBase(const std::string& name) {
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) && out.size() < 10)
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out.empty() ? "student" : out;
}

}  // namespace

// An unknown user name, a wrong password and an account that isn't a student's all get the same
// reply, so the caller can't tell which one it was.
Reply Service::login(const Call& call) {
    nlohmann::json body = parseBody(call.body);
    const std::string username = textOf(body, "username");
    const std::string password = textOf(body, "password");
    std::string deviceId = textOf(body, "deviceId");
    if (deviceId.empty()) deviceId = queryText(call.query, "deviceId");

    auto account = store_.accountByUsername(username);
    // For an unknown user the hash pointer is null, and passwordMatches has to answer false for
    // it: the role test after it reads the account without another check.
    if (!passwordMatches(password, account ? &account->passwordHash : nullptr) || account->role != "student")
        return jsonReply(
            Json{{"status", 0}, {"data", Json::object()}, {"msg", "Invalid username or password"}});

    // A class id with no class behind it doesn't fail the login; the class name is then sent as an
    // empty string. The class id goes out as text, while the student id in packageHistories keeps
    // the type it has in the account.
    auto schoolClass = store_.classById(account->classId);
    const std::string token = issueToken("access", account->id);
    Json data{{"registrationPackages", Json::array({Json{{"accessToken", token}}})},
              {"registration", registrationOf(*account, deviceId)},
              {"paidAppPackageBean",
               Json::array({Json{{"schoolClass", schoolClass ? schoolClass->name : std::string()},
                                 {"schoolClassId", std::to_string(account->classId)}}})},
              {"packageHistories", Json::array({Json{{"id", account->studentId}}})}};
    return jsonReply(Json{{"status", 1}, {"data", data}, {"msg", "Login successful"}});
}

Reply Service::countryCodes() {
    Json list = Json::array();
    for (const Country& c : store_.countries())
        list.push_back(Json{{"id", c.id},
                            {"name", c.name},
                            {"sortName", c.sortName},
                            {"phoneCode", c.phoneCode},
                            {"flag", c.flag}});
    return jsonReply(Json{{"status", 1}, {"data", list}, {"error", ""}});
}

// The mobile here is the full number with its country code, since it is looked up by full mobile.
// Registration later checks the code under that same number and the purpose "register", so both
// must be formed alike.
Reply Service::registrationOtp(const Call& call) {
    const std::string mobile = queryText(call.query, "mobile");
    if (mobile.empty()) return message(0, "Please enter a mobile number");
    if (store_.accountByFullMobile(mobile)) return message(0, "This mobile number is already registered");
    issueOtp(mobile, "register");
    return message(1, "OTP sent to your mobile number");
}

Reply Service::forgotUsernameOtp(const Call& call) {
    const std::string mobile = queryText(call.query, "mobile");
    if (!store_.accountByFullMobile(mobile)) return message(0, "No account has this mobile number");
    issueOtp(mobile, "username");
    return message(1, "OTP sent to your mobile number");
}

// Unlike the two mobile routes, this code is issued under the user name with the purpose
// "password". changePassword consumes it under the same pair, so the two must change together.
Reply Service::forgotPasswordOtp(const Call& call) {
    const std::string username = queryText(call.query, "username");
    auto account = store_.accountByUsername(username);
    if (!account || account->role != "student") return message(0, "No account has this user name");
    issueOtp(username, "password");
    return message(1, "Please enter the OTP sent to your registered mobile number below.");
}

// This route answers with "message" and "type" instead of the numeric status of its neighbours. It
// passes no purpose to the store; sendUsername and registration name theirs when they ask whether
// the number is verified.
Reply Service::checkOtp(const Call& call) {
    const std::string mobile = queryText(call.query, "mobile");
    const std::string code = queryText(call.query, "otp");
    if (mobile.empty() || code.empty() || !store_.verifyOtp(mobile, code, currentTime()))
        return jsonReply(Json{{"message", "Invalid OTP"}, {"type", "error"}});
    return jsonReply(Json{{"message", "OTP verified"}, {"type", "success"}});
}

Reply Service::sendUsername(const Call& call) {
    const std::string mobile = queryText(call.query, "mobile");
    auto account = store_.accountByFullMobile(mobile);
    if (!account || !store_.otpVerified(mobile, "username", currentTime()))
        return message(0, "Please verify your mobile number first");
    // Dropping the code makes one verification good for one request; asking again needs a new OTP.
    // The user name itself goes to the log and is not part of the reply.
    store_.dropOtp(mobile, "username");
    engine::log::info("stand-in user name for " + mobile + ": " + account->username);
    return message(1, "Your user name has been sent to your mobile number");
}

Reply Service::changePassword(const Call& call) {
    nlohmann::json body = parseBody(call.body);
    // The fields sit under "data". A body that isn't an object, or has no such key, leaves a null
    // value to read from instead of indexing into the wrong type.
    const nlohmann::json data = body.is_object() && body.contains("data") ? body["data"] : nlohmann::json();
    const std::string username = textOf(data, "username");
    const std::string password = textOf(data, "newPassword");
    auto account = store_.accountByUsername(username);
    if (!account || account->role != "student") return message(0, "No account has this user name");
    if (password.empty() || password != textOf(data, "confirmPassword"))
        return message(0, "Passwords don't match");
    // The code is consumed only after the account and both password fields have passed, so a
    // mistyped confirmation doesn't use it up and the student can try again with the same OTP.
    if (!store_.consumeOtp(username, "password", textOf(data, "registrationOtp"), currentTime()))
        return message(0, "Invalid OTP");
    store_.setPasswordHash(account->id, hash(password));
    return message(1, "Password changed successfully");
}

// Creates a student account from data.registration in the body. Every refusal comes before the
// store is changed, so a rejected request leaves no account behind and keeps the verified OTP.
Reply Service::registration(const Call& call) {
    nlohmann::json body = parseBody(call.body);
    nlohmann::json record;
    if (body.is_object() && body.contains("data") && body["data"].is_object() &&
        body["data"].contains("registration"))
        record = body["data"]["registration"];
    Account a;
    a.role = "student";
    a.name = textOf(record, "name");
    a.email = textOf(record, "email");
    a.mobile = textOf(record, "mobile");
    a.countryCode = textOf(record, "countryCode");
    a.deviceId = textOf(record, "deviceId");
    // Plain joining with no separator: "91" and "5550100" give "915550100". This must equal the
    // number the OTP was requested for, or the check below finds nothing verified.
    const std::string fullMobile = a.countryCode + a.mobile;
    if (a.name.empty() || a.mobile.empty())
        return jsonReply(Json{{"status", 0}, {"data", Json::object()}, {"msg", "Incomplete registration"}});
    if (!store_.otpVerified(fullMobile, "register", currentTime()))
        return jsonReply(
            Json{{"status", 0}, {"data", Json::object()}, {"msg", "Mobile number not verified"}});
    // registrationOtp made this check too, but another registration may have taken the number
    // since that code was sent.
    if (store_.accountByFullMobile(fullMobile))
        return jsonReply(Json{{"status", 0}, {"data", Json::object()}, {"msg", "Already registered"}});

    // If the store lacks this class, the account keeps its default class id and registration still
    // goes on.
    if (auto c = store_.classByName(kRegistrationClass)) a.classId = c->id;
    a.studentId = store_.nextStudentId();
    // The student id keeps apart students whose names give the same base: "newstudent" with id 41
    // becomes "newstudent41".
    a.username = usernameBase(a.name) + std::to_string(a.studentId);
    // The server picks the password. Its clear text lives only in this call: the store gets the
    // hash, the reply gets it encrypted with the app key, and the log line names just the user. It
    // can't be read back later.
    const std::string password = randomText(10);
    a.passwordHash = hash(password);
    a.id = store_.addAccount(a);
    store_.dropOtp(fullMobile, "register");
    engine::log::info("stand-in registered " + a.username);

    const std::string sealed = engine::crypto::encryptWithAppKey(password, settings_.appKey);
    return jsonReply(Json{{"status", 1},
                          {"data", Json{{"username", a.username}, {"password", sealed}}},
                          {"msg", "Registration successful"}});
}

}  // namespace standin
