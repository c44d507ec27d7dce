#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "shell/parent_login/parent_records.h"

namespace engine {
class GameObject;
class InputField;
class Text;
namespace net {
class Request;
}
}  // namespace engine

namespace shell {

// The parent and PIN login of grades 6 to 8: the parent logs in, picks a child from the reply's
// list, and the child's PIN opens the home scene. `Grade` supplies the grade's records, its results
// token and its class test of the PIN reply; the screen is otherwise the same in every grade.
template <class Grade>
class ParentLoginScreen : public engine::Behaviour {
  public:
    using LoginDetails = typename Grade::LoginDetails;
    using BaseClass = typename Grade::BaseClass;
    using Get = typename Grade::Get;

    engine::Ref<engine::GameObject> LoginForm;
    engine::Ref<engine::GameObject> ValidateForm;
    engine::Ref<engine::GameObject> NeededThings;
    engine::Ref<engine::GameObject> ShowChild;
    // A student button: the button's first child carries its text.
    engine::Ref<engine::GameObject> child;
    // The rectangle inside `ShowChild` that receives the student buttons.
    engine::Ref<engine::GameObject> ContentPanel1;
    engine::Ref<engine::InputField> UserName;
    engine::Ref<engine::InputField> Password;
    engine::Ref<engine::InputField> uName;
    engine::Ref<engine::InputField> Pin;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::GameObject> loadingPanel;
    std::vector<std::string> StudentName;
    std::vector<std::string> StudentId;
    std::string tempUserId;

    static inline const std::string kRejected = "Invalid UserName Or Password !!";
    static inline const std::string kBadPin = "Invalid Pin !!";
    // The width each student button takes in the content area.
    static constexpr int kButtonWidth = 540;

    // "https://" + the results host + "/beta/app/app_login": both steps post there.
    static std::string loginAddress();

    void start() override;

    void LogIn();
    void ValidateUser(std::string stuid, std::string name);
    void ValidatePin();
    void setActiveFalse();
    engine::Step ValidateParentData(std::string url, std::string JsonData);
    engine::Step ValidateUserPin(std::string url, std::string JsonData);

    static void declareScreen(engine::TypeBuilder<typename Grade::Screen>& t);

  private:
    void onParentReply(const std::string& reply, const LoginDetails& sent);
    void onPinReply(const std::string& reply);
    void onConnectionFailure(const char* what, const engine::net::Request& request);
    void addStudentButtons();
    void showMessage(const std::string& text);
    // "Please wait..." over the forms, which stay shown but answer nothing until the reply.
    void showBusy(bool busy);
};

}  // namespace shell
