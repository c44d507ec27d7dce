/*
 * Turns a parsed `Call` into a `Reply`: `handle` picks the handler for the matched route, and the
 * helpers below hash passwords, issue tokens and one-time codes, and decide what a token may
 * reach. Tokens and codes go into the store with an absolute expiry, so a later call, perhaps on
 * another thread, finds them there and not in this object. A token carries a kind and an owner id,
 * and the kind decides which table that id points into. Failures to get random bytes are thrown,
 * and the server's dispatch turns what a handler throws into a 500 reply.
 */
#include "standin/service.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/crypto/hash.h"
#include "engine/crypto/random_bytes.h"
#include "engine/log/log.h"
#include "standin/replies.h"

namespace standin {

namespace {

// Writes two lowercase digits per byte, high half first, so 0x3f gives "3f" and 24 bytes give 48
// characters.
std::string hex(const engine::crypto::Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// The seed's `studentClass` is the grade where it names one (the grade 7 screen takes 1 there, so
// the grade 7 child carries 1), else its `className`.
int gradeOf(const Child& child) {
    if (child.studentClass >= 6 && child.studentClass <= 9) return static_cast<int>(child.studentClass);
    // The length test keeps "10" from passing as a grade and guards the index against an empty
    // name. A grade 7 child with `studentClass` 1 and `className` "7" gets its 7 here.
    if (child.className.size() == 1 && child.className[0] >= '6' && child.className[0] <= '9')
        return child.className[0] - '0';
    return 0;
}

}  // namespace

Service::Service(Store& store, ServiceSettings settings) : store_(store), settings_(std::move(settings)) {
    engine::crypto::Bytes secret = engine::crypto::randomBytes(16);
    // Hashed with the same settings as new accounts, so that checking against it takes as long as
    // checking a real one.
    dummyHash_ = hash(std::string(secret.begin(), secret.end()));
    if (dummyHash_.empty()) throw std::runtime_error("no hash for unknown user names");
}

Reply Service::handle(const Call& call) {
    switch (call.match.route) {
        case Route::Login:
        case Route::DevLogin:
            return login(call);
        case Route::CountryCodes:
            return countryCodes();
        case Route::RegistrationOtp:
            return registrationOtp(call);
        case Route::ForgotUsernameOtp:
            return forgotUsernameOtp(call);
        case Route::ForgotPasswordOtp:
            return forgotPasswordOtp(call);
        case Route::CheckOtp:
            return checkOtp(call);
        case Route::SendUsername:
            return sendUsername(call);
        case Route::ChangePassword:
            return changePassword(call);
        case Route::Registration:
            return registration(call);
        case Route::Subjects:
            return subjects(call);
        case Route::Chapters:
            return chapters(call);
        case Route::BundleRecord:
            return bundleRecord(call);
        case Route::BundleBytes:
            return bundleBytes(call);
        case Route::Picture:
            return picture(call);
        case Route::ParentLogin:
            return parentLogin(call);
        case Route::ResultPost:
            return resultPost(call);
        case Route::History:
            return history(call);
        case Route::IpLookup:
            return ipLookup(call);
        case Route::DevRegister:
            return devRegister(call);
        // With no `default` label, a compiler that warns about unhandled enumerators points out a
        // route added without a case.
        case Route::Unknown:
            break;
    }
    return jsonReply(Json{{"status", 0}, {"error", "Not found"}}, 404);
}

// Wall-clock seconds, not a steady clock: expiries are kept in the database and must still make
// sense after a restart.
std::int64_t Service::currentTime() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Service::hash(const std::string& secret) const {
    return settings_.passwordIterations > 0
               ? engine::crypto::hashPassword(secret, settings_.passwordIterations)
               : engine::crypto::hashPassword(secret);
}

std::string Service::issueToken(const std::string& kind, std::int64_t ownerId) {
    engine::crypto::Bytes random = engine::crypto::randomBytes(24);
    if (random.empty()) throw std::runtime_error("no random bytes for a token");
    std::string token = hex(random);
    // The owner id is an account id for kind "access" and a child id for kind "results";
    // `mayPostFor` relies on this.
    store_.addToken(token, TokenOwner{kind, ownerId}, currentTime() + settings_.tokenLifetimeSeconds);
    return token;
}

std::string Service::issueOtp(const std::string& target, const std::string& purpose) {
    engine::crypto::Bytes random = engine::crypto::randomBytes(4);
    if (random.size() != 4) throw std::runtime_error("no random bytes for a code");
    // The casts come before the shifts because a byte would otherwise be promoted to a signed int,
    // which a shift by 24 can overflow.
    std::uint32_t n = (std::uint32_t(random[0]) << 24) | (std::uint32_t(random[1]) << 16) |
                      (std::uint32_t(random[2]) << 8) | random[3];
    char code[8];
    // Keeps leading zeros: bytes 00 0F 42 47 make 1000007, the remainder is 7 and the code is
    // "000007".
    std::snprintf(code, sizeof code, "%06u", n % 1000000u);
    store_.putOtp(target, purpose, code, currentTime() + settings_.otpLifetimeSeconds);
    // No SMS exists here: the stand-in's log is where the code is delivered.
    engine::log::info("stand-in OTP for " + target + " (" + purpose + "): " + code);
    return code;
}

bool Service::studentTokenValid(const Call& call) {
    auto owner = tokenOwnerOf(call);
    return owner && owner->kind == "access";
}

std::optional<TokenOwner> Service::tokenOwnerOf(const Call& call) {
    // The whole header value is looked up as the token; no scheme word such as "Bearer" is
    // stripped.
    const std::string* token = findHeader(call.headers, "Authorization");
    if (!token) return std::nullopt;
    return store_.tokenOwner(*token, currentTime());
}

bool Service::mayPostFor(const TokenOwner& owner, std::int64_t studentId) {
    if (owner.kind == "access") {
        auto account = store_.accountById(owner.ownerId);
        return account && account->role == "student" && account->studentId == studentId;
    }
    if (owner.kind == "results") {
        auto pinChild = store_.childById(owner.ownerId);
        auto child = store_.childById(studentId);
        // Siblings share a `parentId`: a PIN step by child 3 of parent 9 may also post for child 4
        // of parent 9.
        return pinChild && child && child->parentId == pinChild->parentId;
    }
    return false;
}

bool Service::reachesResultsPath(const TokenOwner& owner, const std::string& resultsPath) {
    if (owner.kind != "results") return true;
    auto child = store_.childById(owner.ownerId);
    // Grade 6 posts on the "api" path, grades 7 and 8 on the "game" path.
    return child && resultsPath == (gradeOf(*child) == 6 ? "api" : "game");
}

bool Service::passwordMatches(const std::string& password, const std::string* stored) const {
    // Runs before `stored` is tested; joining both in one short-circuit expression would skip the
    // costly check for unknown names.
    const bool matches = engine::crypto::verifyPassword(password, stored ? *stored : dummyHash_);
    return stored && matches;
}

}  // namespace standin
