/*
 * Turns a request's method and decoded path into a RouteMatch, and a Route into a readable name.
 * matchRoute tries the table of exact paths first, then the two folder prefixes; what is left
 * becomes Route::Unknown. The file name behind a prefix is passed on as it came: isPlainFileName
 * is a separate test that matchRoute does not run.
 */
#include "standin/route.h"

#include <array>

namespace standin {

namespace {

// One exact path. resultsPath is filled only in the result post and history rows, whose handlers
// pass it to the store to choose the set of results.
struct Entry {
    const char* method;
    const char* path;
    Route route;
    const char* resultsPath;
};

// Method and path are compared whole, so case and a trailing slash count; that is why "/ip" and
// "/ip/" each have a row. A listed path with another method, such as GET "/api/register", ends as
// Unknown. No method and path pair occurs twice, so the order of rows does not affect the match.
constexpr std::array kRoutes{
    Entry{"POST", "/app/ar_app_login", Route::Login, ""},
    Entry{"GET", "/ajax/country-codes", Route::CountryCodes, ""},
    Entry{"POST", "/ajax/mobile-sendOTP", Route::RegistrationOtp, ""},
    Entry{"POST", "/ajax/forgot-username-otp", Route::ForgotUsernameOtp, ""},
    Entry{"POST", "/ajax/forgot-password-otp", Route::ForgotPasswordOtp, ""},
    Entry{"POST", "/ajax/verify-otp", Route::CheckOtp, ""},
    Entry{"POST", "/ajax/send-username", Route::SendUsername, ""},
    Entry{"POST", "/registration/change-password", Route::ChangePassword, ""},
    Entry{"POST", "/registration/new", Route::Registration, ""},
    Entry{"GET", "/api/ar/ar-subjects", Route::Subjects, ""},
    Entry{"GET", "/api/ar/ar-chapters-subject", Route::Chapters, ""},
    Entry{"GET", "/api/ar/ar-chapters-by-id", Route::BundleRecord, ""},
    Entry{"POST", "/beta/app/app_login", Route::ParentLogin, ""},
    Entry{"POST", "/beta/game/Vemtora_game/", Route::ResultPost, "game"},
    Entry{"POST", "/beta/api/Vemtora_game/", Route::ResultPost, "api"},
    Entry{"GET", "/beta/game/Vemtora_game/find_games", Route::History, "game"},
    Entry{"GET", "/beta/api/Vemtora_game/find_games", Route::History, "api"},
    Entry{"GET", "/ip/", Route::IpLookup, ""},
    Entry{"GET", "/ip", Route::IpLookup, ""},
    Entry{"POST", "/education/app/ar_app_login", Route::DevLogin, ""},
    Entry{"POST", "/api/register", Route::DevRegister, ""},
};

// The closing slash belongs to the prefix, so "/bundlesx" does not match and the remainder begins
// with the file name.
constexpr std::string_view kBundlePrefix = "/bundles/";
constexpr std::string_view kPicturePrefix = "/pictures/";

}  // namespace

// There is no default case, so a compiler that warns about unhandled enum values can point out a
// new Route without a name; until it gets one it reads as "unknown". The views refer to string
// literals and stay valid for the whole run.
std::string_view routeName(Route route) {
    switch (route) {
        case Route::Login:
            return "login";
        case Route::CountryCodes:
            return "country codes";
        case Route::RegistrationOtp:
            return "registration OTP";
        case Route::ForgotUsernameOtp:
            return "forgotten user name OTP";
        case Route::ForgotPasswordOtp:
            return "forgotten password OTP";
        case Route::CheckOtp:
            return "OTP check";
        case Route::SendUsername:
            return "user name by mobile";
        case Route::ChangePassword:
            return "new password";
        case Route::Registration:
            return "registration";
        case Route::Subjects:
            return "subjects";
        case Route::Chapters:
            return "chapters";
        case Route::BundleRecord:
            return "chapter bundle record";
        case Route::BundleBytes:
            return "chapter bundle";
        case Route::Picture:
            return "picture";
        case Route::ParentLogin:
            return "parent and PIN login";
        case Route::ResultPost:
            return "result post";
        case Route::History:
            return "history";
        case Route::IpLookup:
            return "public IP";
        case Route::DevLogin:
            return "development login";
        case Route::DevRegister:
            return "development registration";
        case Route::Unknown:
            break;
    }
    return "unknown";
}

bool isPlainFileName(std::string_view name) {
    // Refusing a leading dot rules out "." and ".." as well as hidden files.
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        // Where char is signed, bytes of UTF-8 text are negative and would count as control bytes:
        // 0xC3 would be -61, below 0x20. As unsigned it is 195 and passes.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

RouteMatch matchRoute(std::string_view method, std::string_view path) {
    for (const Entry& e : kRoutes)
        if (method == e.method && path == e.path) return RouteMatch{e.route, e.resultsPath, {}, {}};
    // The path must be longer than the prefix, so "/bundles/" alone is Unknown. "/bundles/a.bin"
    // gives "a.bin"; "/bundles/a/b" gives "a/b", which isPlainFileName turns down.
    if (method == "GET" && path.size() > kBundlePrefix.size() &&
        path.substr(0, kBundlePrefix.size()) == kBundlePrefix)
        return RouteMatch{Route::BundleBytes, {}, std::string(path.substr(kBundlePrefix.size())), {}};
    if (method == "GET" && path.size() > kPicturePrefix.size() &&
        path.substr(0, kPicturePrefix.size()) == kPicturePrefix)
        return RouteMatch{Route::Picture, {}, {}, std::string(path.substr(kPicturePrefix.size()))};
    return RouteMatch{};
}

}  // namespace standin
