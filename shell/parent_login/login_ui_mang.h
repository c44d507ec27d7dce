#pragma once

#include <string>

#include "play/results/results_token.h"
#include "shell/parent_login/parent_login_screen.h"
#include "shell/parent_login/parent_records.h"

// The parent and PIN login screens of grades 6 to 8. They differ only in the class test of the PIN
// reply: grades 6 and 8 compare `className` with "6", grade 7 compares `studentClass` with 1.

namespace shell::parent {

enum class PinClassTest { classNameSix, studentClassOne };

template <int Grade, class ScreenT, PinClassTest Test>
struct LoginGrade {
    using LoginDetails = parent::LoginDetails<Grade>;
    using BaseClass = parent::BaseClass<Grade>;
    using Get = parent::Get<Grade>;
    using Screen = ScreenT;
    static std::string& token() { return resultsTokenOf<Grade>(); }
    static bool classTestPasses(const StudentData<Grade>& data) {
        if constexpr (Test == PinClassTest::classNameSix) {
            return data.className == "6";
        } else {
            return data.studentClass == 1;
        }
    }
};

}  // namespace shell::parent

namespace Class6 {
class LoginUiMang;
using ParentLoginGrade = shell::parent::LoginGrade<6, LoginUiMang, shell::parent::PinClassTest::classNameSix>;
class LoginUiMang : public shell::ParentLoginScreen<ParentLoginGrade> {
  public:
    static void declare(engine::TypeBuilder<LoginUiMang>& t) { declareScreen(t); }
};
}  // namespace Class6

namespace Class7 {
class LoginUiMang;
using ParentLoginGrade =
    shell::parent::LoginGrade<7, LoginUiMang, shell::parent::PinClassTest::studentClassOne>;
class LoginUiMang : public shell::ParentLoginScreen<ParentLoginGrade> {
  public:
    static void declare(engine::TypeBuilder<LoginUiMang>& t) { declareScreen(t); }
};
}  // namespace Class7

namespace Class8 {
class LoginUiMang;
using ParentLoginGrade = shell::parent::LoginGrade<8, LoginUiMang, shell::parent::PinClassTest::classNameSix>;
class LoginUiMang : public shell::ParentLoginScreen<ParentLoginGrade> {
  public:
    static void declare(engine::TypeBuilder<LoginUiMang>& t) { declareScreen(t); }
};
}  // namespace Class8
