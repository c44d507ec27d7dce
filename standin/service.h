#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "standin/query.h"
#include "standin/route.h"
#include "standin/store.h"

namespace standin {

// One request, as the handlers see it.
struct Call {
    RouteMatch match;
    std::string method;
    std::string path;
    KeyValues query;
    KeyValues headers;
    std::string body;
    std::string remoteAddr;
    bool wrongKey = false;
    bool truncateBundle = false;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

struct ServiceSettings {
    std::string appKey;  // Base64, shared with the app
    std::string bundlesDir;
    std::string picturesDir;  // the pictures named by the lists' "imgPath"
    std::string baseUrl;      // "https://127.0.0.1:PORT/"
    int tokenLifetimeSeconds = 86400;
    int otpLifetimeSeconds = 600;
    int passwordIterations = 0;  // 0: the crypto default
    int pinLockSeconds = 60;     // a child's PIN step after five wrong PINs in a row
};

// What each route answers. Stateless apart from the store: the server may call it from many
// threads at once.
class Service {
  public:
    Service(Store& store, ServiceSettings settings);

    Reply handle(const Call& call);

  private:
    std::int64_t currentTime() const;
    std::string hash(const std::string& secret) const;
    std::string issueToken(const std::string& kind, std::int64_t ownerId);
    std::string issueOtp(const std::string& target, const std::string& purpose);
    std::optional<TokenOwner> tokenOwnerOf(const Call& call);
    // The lists and bundle records of the login host serve a student login's token only.
    bool studentTokenValid(const Call& call);
    // The student of a student login, or any child of the parent of a PIN step.
    bool mayPostFor(const TokenOwner& owner, std::int64_t studentId);
    // A PIN step's token reaches the result path of its child's grade only.
    bool reachesResultsPath(const TokenOwner& owner, const std::string& resultsPath);
    // Checks `password` against `stored`, or against a hash of nothing known when there is no
    // account: an unknown name costs as long as a known one.
    bool passwordMatches(const std::string& password, const std::string* stored) const;

    Reply login(const Call& call);
    Reply countryCodes();
    Reply registrationOtp(const Call& call);
    Reply forgotUsernameOtp(const Call& call);
    Reply forgotPasswordOtp(const Call& call);
    Reply checkOtp(const Call& call);
    Reply sendUsername(const Call& call);
    Reply changePassword(const Call& call);
    Reply registration(const Call& call);
    Reply subjects(const Call& call);
    Reply chapters(const Call& call);
    Reply bundleRecord(const Call& call);
    Reply bundleBytes(const Call& call);
    Reply picture(const Call& call);
    Reply parentLogin(const Call& call);
    Reply resultPost(const Call& call);
    Reply history(const Call& call);
    Reply ipLookup(const Call& call);
    Reply devRegister(const Call& call);

    Store& store_;
    ServiceSettings settings_;
    std::string dummyHash_;
};

}  // namespace standin
