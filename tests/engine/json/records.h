/*
 * Gives the JSON tests plain structs to fill from text. Each struct has a static declare that
 * chains calls on a Fields object, pairing a JSON key with a member pointer, so a renamed key or
 * member has to be changed there. The structs nest, with Base holding Data and Data holding a list
 * of Token and one Details, while the two templates take their payload type from the test.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.h"

// Shapes like the server's records, for the tests.
namespace engine::json::testing {

struct Login {
    std::string username;
    std::string password;
    std::string deviceId;
    static void declare(Fields<Login>& f) {
        f("username", &Login::username)("password", &Login::password)("deviceId", &Login::deviceId);
    }
};

struct Details {
    int id = 0;
    std::string name;
    std::int64_t big = 0;
    double ratio = 0;
    // Starts at 1 where the other numbers start at 0, so a scale left untouched differs from one
    // read as 0.
    float scale = 1;
    bool paid = false;
    static void declare(Fields<Details>& f) {
        f("id", &Details::id)("name", &Details::name)("big", &Details::big)("ratio", &Details::ratio)(
            "scale", &Details::scale)("paid", &Details::paid);
    }
};

struct Token {
    std::string accessToken;
    static void declare(Fields<Token>& f) { f("accessToken", &Token::accessToken); }
};

struct Data {
    std::vector<Token> registrationPackages;
    Details registration;
    std::vector<int> scores;
    static void declare(Fields<Data>& f) {
        f("registrationPackages", &Data::registrationPackages)("registration", &Data::registration)(
            "scores", &Data::scores);
    }
};

struct Base {
    int status = 0;
    Data data;
    static void declare(Fields<Base>& f) { f("status", &Base::status)("data", &Base::data); }
};

// Here data is a list of T, while GenericData holds a single T under the same key.
template <class T>
struct GenericSub {
    int status = 0;
    std::vector<T> data;
    std::string error;
    std::string msg;
    static void declare(Fields<GenericSub>& f) {
        f("status", &GenericSub::status)("data", &GenericSub::data)("error", &GenericSub::error)(
            "msg", &GenericSub::msg);
    }
};

template <class T>
struct GenericData {
    int status = 0;
    // The braces value-initialise data, so a plain number type for T starts at 0 instead of
    // indeterminate.
    T data{};
    std::string error;
    std::string msg;
    static void declare(Fields<GenericData>& f) {
        f("status", &GenericData::status)("data", &GenericData::data)("error", &GenericData::error)(
            "msg", &GenericData::msg);
    }
};

struct Subject {
    int id = 0;
    std::string name;
    std::string imgPath;
    static void declare(Fields<Subject>& f) {
        f("id", &Subject::id)("name", &Subject::name)("imgPath", &Subject::imgPath);
    }
};

}  // namespace engine::json::testing
