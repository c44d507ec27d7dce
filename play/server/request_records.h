/*
 * Request bodies as plain text records, turned into JSON through the keys in `declare`. The caller
 * fills the members and passes the resulting text to a sender such as `requests::postJson`.
 * Nothing here checks or encrypts a value, so that has to happen before the record is written.
 */
#pragma once

#include <string>

#include "engine/json/json.h"

// Records the login screen sends to the login host, written with their field names as keys in
// this order.
namespace Class9 {

// This `deviceId` belongs to the body and is separate from the one `loginAddress` puts in the
// query.
struct LoginDetails {
    std::string username;
    std::string password;
    std::string deviceId;

    static void declare(engine::json::Fields<LoginDetails>& f) {
        f("username", &LoginDetails::username)("password", &LoginDetails::password)("deviceId",
                                                                                    &LoginDetails::deviceId);
    }
};

struct registration {
    std::string name;
    std::string email;
    std::string deviceType;
    std::string mobile;
    std::string ipAddress;
    // Country code and mobile travel as two fields here, whereas the OTP addresses join them into
    // one value.
    std::string countryCode;
    std::string deviceId;
    std::string regTypeFlag;

    static void declare(engine::json::Fields<registration>& f) {
        f("name", &registration::name)("email", &registration::email)(
            "deviceType", &registration::deviceType)("mobile", &registration::mobile)(
            "ipAddress", &registration::ipAddress)("countryCode", &registration::countryCode)(
            "deviceId", &registration::deviceId)("regTypeFlag", &registration::regTypeFlag);
    }
};

struct forgetPass {
    std::string username;
    std::string newPassword;
    // Both entries are sent as given; the record does not compare them.
    std::string confirmPassword;
    std::string registrationOtp;

    static void declare(engine::json::Fields<forgetPass>& f) {
        f("username", &forgetPass::username)("newPassword", &forgetPass::newPassword)(
            "confirmPassword", &forgetPass::confirmPassword)("registrationOtp", &forgetPass::registrationOtp);
    }
};

}  // namespace Class9
