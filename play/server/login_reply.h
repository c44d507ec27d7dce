/*
 * Mirrors the nesting of the login reply: `BaseClass` holds the status and a `DATA`, which holds
 * one registration record and three arrays. JSON reading fills the tree through each type's
 * `declare`. `userDetails::GetUserDetail` then takes the first element of each array and copies
 * what the session needs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

// The login reply. Only the fields named here are read; the arrays may arrive empty, so readers
// check their sizes before taking the first element.
namespace Class9 {

// The first row's token becomes the session's access token; a blank one makes `GetUserDetail` turn
// the login down.
struct regPackages {
    std::string accessToken;

    static void declare(engine::json::Fields<regPackages>& f) { f("accessToken", &regPackages::accessToken); }
};

struct regDetails {
    int id = 0;
    std::string name;
    std::string email;
    std::string username;
    std::string mobile;
    std::string fatherName;
    std::string motherName;
    std::string deviceId;
    std::string countryCode;

    static void declare(engine::json::Fields<regDetails>& f) {
        f("id", &regDetails::id)("name", &regDetails::name)("email", &regDetails::email)(
            "username", &regDetails::username)("mobile", &regDetails::mobile)(
            "fatherName", &regDetails::fatherName)("motherName", &regDetails::motherName)(
            "deviceId", &regDetails::deviceId)("countryCode", &regDetails::countryCode);
    }
};

// Both values are texts, the id included, unlike the numeric ids of the other records here.
struct classDetails {
    std::string schoolClass;
    std::string schoolClassId;

    static void declare(engine::json::Fields<classDetails>& f) {
        f("schoolClass", &classDetails::schoolClass)("schoolClassId", &classDetails::schoolClassId);
    }
};

// The first row's id becomes the session's `studentId`, which is not the same value as
// `regDetails::id`.
struct packageHistories {
    int id = 0;

    static void declare(engine::json::Fields<packageHistories>& f) { f("id", &packageHistories::id); }
};

struct DATA {
    std::vector<regPackages> registrationPackages;
    regDetails registration;
    std::vector<classDetails> paidAppPackageBean;
    // The type is written with its namespace because the member has the same name; unqualified,
    // the name would change its meaning inside the struct.
    std::vector<Class9::packageHistories> packageHistories;

    static void declare(engine::json::Fields<DATA>& f) {
        f("registrationPackages", &DATA::registrationPackages)("registration", &DATA::registration)(
            "paidAppPackageBean", &DATA::paidAppPackageBean)("packageHistories", &DATA::packageHistories);
    }
};

// status 1: the login was accepted.
struct BaseClass {
    // Starts at 0, so a record that was never filled does not read as accepted.
    int status = 0;
    DATA data;

    static void declare(engine::json::Fields<BaseClass>& f) {
        f("status", &BaseClass::status)("data", &BaseClass::data);
    }
};

}  // namespace Class9
