/*
 * Small replies around sign-in: a message with a status, the outcome of a code check, the country
 * list and the public IP. Each type lists its JSON keys in `declare`, and `Countrycode` nests a
 * list of `DataMobile` rows that are read the same way.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace Class9 {

// status 1: success; `data` is the text to show either way.
struct msgClass {
    int status = 0;
    std::string data;

    static void declare(engine::json::Fields<msgClass>& f) {
        f("status", &msgClass::status)("data", &msgClass::data);
    }
};

// type "error": the code was not accepted.
struct otpClass {
    std::string message;
    std::string type;

    static void declare(engine::json::Fields<otpClass>& f) {
        f("message", &otpClass::message)("type", &otpClass::type);
    }
};

struct DataMobile {
    int id = 0;
    std::string name;
    std::string sortName;
    // A number here, while the address builders take the country code as text, so it has to be
    // converted before it is joined to a mobile number.
    int phoneCode = 0;
    std::string flag;

    static void declare(engine::json::Fields<DataMobile>& f) {
        f("id", &DataMobile::id)("name", &DataMobile::name)("sortName", &DataMobile::sortName)(
            "phoneCode", &DataMobile::phoneCode)("flag", &DataMobile::flag);
    }
};

struct Countrycode {
    int status = 0;
    std::vector<DataMobile> data;
    std::string error;

    static void declare(engine::json::Fields<Countrycode>& f) {
        f("status", &Countrycode::status)("data", &Countrycode::data)("error", &Countrycode::error);
    }
};

struct Ip {
    std::string ip;

    static void declare(engine::json::Fields<Ip>& f) { f("ip", &Ip::ip); }
};

}  // namespace Class9

// A separate type from `Class9::Ip`: code inside `Class9` that writes plain `Ip` gets the other
// one.
struct Ip {
    std::string ip;

    static void declare(engine::json::Fields<Ip>& f) { f("ip", &Ip::ip); }
};
