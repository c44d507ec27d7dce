/*
 * Plain records for the development components, each with a declare that ties JSON member names to
 * its fields for the JSON helpers. Logindetail is the body both test logins post, and
 * Class7::JsonObjectBase the body of the test registration.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/json/json.h"

// Records of the development components.

struct Logindetail {
    std::string username;
    std::string password;

    // Has to be spelled out, since the constructor with two arguments suppresses the implicit one.
    Logindetail() = default;
    Logindetail(std::string user, std::string pass) : username(std::move(user)), password(std::move(pass)) {}

    // The strings are the JSON keys, so renaming one changes what the login server receives, while
    // renaming a field does not.
    static void declare(engine::json::Fields<Logindetail>& f) {
        f("username", &Logindetail::username)("password", &Logindetail::password);
    }
};

// A profile record that nothing fills.
struct UserInfo {
    std::string AccessToken;
    std::string regEmail;
    std::string regName;
    std::string regMobile;
    std::string regUsername;
    int regId = 0;
    std::string schoolClass;
    std::string fatherName;
    std::string motherName;

    // The keys match the field names letter for letter, including the capital E of regEmail, which
    // the session record spells regemail.
    static void declare(engine::json::Fields<UserInfo>& f) {
        f("AccessToken", &UserInfo::AccessToken)("regEmail", &UserInfo::regEmail)(
            "regName", &UserInfo::regName)("regMobile", &UserInfo::regMobile)(
            "regUsername", &UserInfo::regUsername)("regId", &UserInfo::regId)(
            "schoolClass", &UserInfo::schoolClass)("fatherName", &UserInfo::fatherName)(
            "motherName", &UserInfo::motherName);
    }
};

struct registration {
    int id = 0;
    std::string name;
    std::string email;
    std::string mobile;

    static void declare(engine::json::Fields<registration>& f) {
        f("id", &registration::id)("name", &registration::name)("email", &registration::email)(
            "mobile", &registration::mobile);
    }
};

// Nests the registration under the key "reg". WebApi::parsJson does not go through this record; it
// walks the reply's tree itself.
struct loginInfo {
    registration reg;

    static void declare(engine::json::Fields<loginInfo>& f) { f("reg", &loginInfo::reg); }
};

namespace Class7 {
// The shape of the test registration body.
struct JsonObjectBase {
    std::string user;
    std::string host;
    std::string password;

    JsonObjectBase() = default;
    // All three arguments are strings, so a swapped pair still compiles; the order is user, host,
    // password.
    JsonObjectBase(std::string u, std::string h, std::string p)
        : user(std::move(u)), host(std::move(h)), password(std::move(p)) {}

    static void declare(engine::json::Fields<JsonObjectBase>& f) {
        f("user", &JsonObjectBase::user)("host", &JsonObjectBase::host)("password",
                                                                        &JsonObjectBase::password);
    }
};
}  // namespace Class7
