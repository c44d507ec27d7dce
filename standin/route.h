#pragma once

#include <string>
#include <string_view>

namespace standin {

// Every request the stand-in answers, by role. README.md lists their paths.
enum class Route {
    // login host
    Login,
    CountryCodes,
    RegistrationOtp,
    ForgotUsernameOtp,
    ForgotPasswordOtp,
    CheckOtp,
    SendUsername,
    ChangePassword,
    Registration,
    Subjects,
    Chapters,
    BundleRecord,
    // bundle host
    BundleBytes,
    // pictures of the lists, by their "imgPath"
    Picture,
    // results host
    ParentLogin,
    ResultPost,
    History,
    // public IP lookup
    IpLookup,
    // development server
    DevLogin,
    DevRegister,
    // anything else (answered 404)
    Unknown,
};

std::string_view routeName(Route route);

struct RouteMatch {
    Route route = Route::Unknown;
    std::string resultsPath;  // "game" or "api": which of the two result paths was used
    std::string bundleFile;   // the file name after "/bundles/"
    std::string pictureFile;  // the file name after "/pictures/"
};

// A plain file name of one folder: not empty, no leading dot, no separator, and no NUL or other
// control byte (a NUL would end the name where the file is opened, after its suffix was checked).
bool isPlainFileName(std::string_view name);

// `path` is the decoded path without its query.
RouteMatch matchRoute(std::string_view method, std::string_view path);

}  // namespace standin
