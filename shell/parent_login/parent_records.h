/*
 * Describes the JSON that the two login steps send and receive. One request record serves both
 * steps. The parent step's answer nests a list of students inside its data, while the PIN step's
 * answer carries a single student directly. Each record lists its own keys in `declare`, which the
 * JSON reader and writer use to match text to members. The namespaces at the end give each grade's
 * instantiations short names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"

// The records of the parent and PIN login, one definition for grades 6 to 8. The grade number only
// makes each grade's records types of their own; the grade 9 records of the same names differ.
namespace shell::parent {

// The body of both posts: the parent's name and password in the first step, the student's code and
// PIN in the second.
template <int Grade>
struct LoginDetails {
    std::string username;
    std::string password;

    static void declare(engine::json::Fields<LoginDetails>& f) {
        // The quoted keys are the names in the JSON. They must stay as the server knows them even
        // if a member is renamed.
        f("username", &LoginDetails::username)("password", &LoginDetails::password);
    }
};

// One entry of the parent's student list. The login screen reads only `studentName`, for the
// button, and `studentCode`, which becomes the user name of the PIN step; `id` is not what is
// sent.
template <int Grade>
struct StudentDetails {
    int id = 0;
    std::string studentName;
    std::string fatherName;
    int studentClass = 0;
    int medium = 0;
    std::string dob;
    std::string stream;
    std::string address;
    std::string city;
    std::string deviceId;
    std::string createdTime;
    // This time is a 64-bit number, while `createdTime` above is text; the two cannot be compared
    // directly.
    std::int64_t updatedTime = 0;
    std::string studentPin;
    std::string accessToken;
    std::string studentCode;
    std::string gender;
    std::string schoolName;
    std::string status;
    // A number here, but text in `StudentData`, so the value cannot be copied across without
    // conversion.
    int board = 0;
    std::string schoolClassName;

    static void declare(engine::json::Fields<StudentDetails>& f) {
        f("id", &StudentDetails::id)("studentName", &StudentDetails::studentName)(
            "fatherName", &StudentDetails::fatherName)("studentClass", &StudentDetails::studentClass)(
            "medium", &StudentDetails::medium)("dob", &StudentDetails::dob)(
            "stream", &StudentDetails::stream)("address", &StudentDetails::address)(
            "city", &StudentDetails::city)("deviceId", &StudentDetails::deviceId)(
            "createdTime", &StudentDetails::createdTime)("updatedTime", &StudentDetails::updatedTime)(
            "studentPin", &StudentDetails::studentPin)("accessToken", &StudentDetails::accessToken)(
            "studentCode", &StudentDetails::studentCode)("gender", &StudentDetails::gender)(
            "schoolName", &StudentDetails::schoolName)("status", &StudentDetails::status)(
            "board", &StudentDetails::board)("schoolClassName", &StudentDetails::schoolClassName);
    }
};

// The accepted parent's own data together with the students to choose from. The list may be empty,
// in which case no buttons are made.
template <int Grade>
struct DATA {
    std::string loginId;
    std::string role;
    std::string name;
    std::vector<StudentDetails<Grade>> students;
    std::string token;

    static void declare(engine::json::Fields<DATA>& f) {
        f("loginId", &DATA::loginId)("role", &DATA::role)("name", &DATA::name)("students", &DATA::students)(
            "token", &DATA::token);
    }
};

// The parent login's reply; status 1: accepted.
template <int Grade>
struct BaseClass {
    // Starts at 0, which the screen treats as a refusal, so a reply without a status never logs
    // anyone in.
    int status = 0;
    DATA<Grade> data;

    static void declare(engine::json::Fields<BaseClass>& f) {
        f("status", &BaseClass::status)("data", &BaseClass::data);
    }
};

// The student whose PIN was checked. The screen stores `id` and `studentName` in the preferences,
// passes `token` to the grade's results token, and tests either `className` or `studentClass`
// depending on the grade.
template <int Grade>
struct StudentData {
    std::string loginId;
    std::string role;
    std::string studentName;
    std::string className;
    int id = 0;
    int studentClass = 0;
    std::string board;
    std::string token;
    // Text that belongs to the student record; the outcome of the PIN check is the integer
    // `status` in `Get`.
    std::string status;

    static void declare(engine::json::Fields<StudentData>& f) {
        f("loginId", &StudentData::loginId)("role", &StudentData::role)(
            "studentName", &StudentData::studentName)("className", &StudentData::className)(
            "id", &StudentData::id)("studentClass", &StudentData::studentClass)("board", &StudentData::board)(
            "token", &StudentData::token)("status", &StudentData::status);
    }
};

// The PIN step's reply; status 0: the PIN was refused.
template <int Grade>
struct Get {
    // The default of 0 means refused, so a reply that lacks the key does not open the home scene.
    int status = 0;
    StudentData<Grade> data;

    static void declare(engine::json::Fields<Get>& f) { f("status", &Get::status)("data", &Get::data); }
};

}  // namespace shell::parent

namespace Class6 {
using LoginDetails = shell::parent::LoginDetails<6>;
using StudentDetails = shell::parent::StudentDetails<6>;
using DATA = shell::parent::DATA<6>;
using BaseClass = shell::parent::BaseClass<6>;
using StudentData = shell::parent::StudentData<6>;
using Get = shell::parent::Get<6>;
}  // namespace Class6

namespace Class7 {
using LoginDetails = shell::parent::LoginDetails<7>;
using StudentDetails = shell::parent::StudentDetails<7>;
using DATA = shell::parent::DATA<7>;
using BaseClass = shell::parent::BaseClass<7>;
using StudentData = shell::parent::StudentData<7>;
using Get = shell::parent::Get<7>;
}  // namespace Class7

namespace Class8 {
using LoginDetails = shell::parent::LoginDetails<8>;
using StudentDetails = shell::parent::StudentDetails<8>;
using DATA = shell::parent::DATA<8>;
using BaseClass = shell::parent::BaseClass<8>;
using StudentData = shell::parent::StudentData<8>;
using Get = shell::parent::Get<8>;
}  // namespace Class8
