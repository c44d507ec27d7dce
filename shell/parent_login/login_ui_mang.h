#pragma once

#include <string>

#include "shell/parent_login/parent_login_screen.h"
#include "shell/parent_login/parent_records.h"
#include "shell/results/results_token.h"

// The parent and PIN login screens of grades 6 to 8. They differ only in the class test of the PIN
// reply: grades 6 and 8 compare `className` with "6", grade 7 compares `studentClass` with 1.

namespace Class6 {
class LoginUiMang;
struct ParentLoginGrade {
    using LoginDetails = Class6::LoginDetails;
    using BaseClass = Class6::BaseClass;
    using Get = Class6::Get;
    using Screen = LoginUiMang;
    static std::string& token() { return resultsToken(); }
    static bool classTestPasses(const StudentData& data) { return data.className == "6"; }
};
class LoginUiMang : public shell::ParentLoginScreen<ParentLoginGrade> {
  public:
    static void declare(engine::TypeBuilder<LoginUiMang>& t) { declareScreen(t); }
};
}  // namespace Class6

namespace Class7 {
class LoginUiMang;
struct ParentLoginGrade {
    using LoginDetails = Class7::LoginDetails;
    using BaseClass = Class7::BaseClass;
    using Get = Class7::Get;
    using Screen = LoginUiMang;
    static std::string& token() { return resultsToken(); }
    static bool classTestPasses(const StudentData& data) { return data.studentClass == 1; }
};
class LoginUiMang : public shell::ParentLoginScreen<ParentLoginGrade> {
  public:
    static void declare(engine::TypeBuilder<LoginUiMang>& t) { declareScreen(t); }
};
}  // namespace Class7

namespace Class8 {
class LoginUiMang;
struct ParentLoginGrade {
    using LoginDetails = Class8::LoginDetails;
    using BaseClass = Class8::BaseClass;
    using Get = Class8::Get;
    using Screen = LoginUiMang;
    static std::string& token() { return resultsToken(); }
    static bool classTestPasses(const StudentData& data) { return data.className == "6"; }
};
class LoginUiMang : public shell::ParentLoginScreen<ParentLoginGrade> {
  public:
    static void declare(engine::TypeBuilder<LoginUiMang>& t) { declareScreen(t); }
};
}  // namespace Class8
