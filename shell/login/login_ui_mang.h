#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class loginUiManager;
class userDetails;

namespace Class9 {

// The login screen: logs the student in with a user name and password, fills the session record
// from the reply, remembers the credentials in the protected store and opens the home scene. At
// the next start it logs in by itself with the remembered credentials.
class LoginUiMang : public engine::Behaviour {
  public:
    // Login.
    engine::Ref<engine::InputField> UserName;
    engine::Ref<engine::InputField> Password;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> LoginForm;
    engine::Ref<engine::GameObject> NeededThings;
    engine::Ref<engine::GameObject> alertpanel;
    std::string sceneName = "MainHomeMenu";
    std::string deviceType1;
    // "android" encrypted with the app key, as Base64.
    std::string deviceType;
    engine::Ref<loginUiManager> lm;
    engine::Ref<userDetails> usd;

    // Registration and account recovery: the scene sets these for the flows that use them.
    engine::Ref<engine::InputField> Name;
    engine::Ref<engine::InputField> Emailid;
    engine::Ref<engine::InputField> Mobileno;
    engine::Ref<engine::Dropdown> countrydropdown;
    engine::Ref<engine::Dropdown> boarddropdown;
    engine::Ref<engine::Dropdown> classdropdown;
    engine::Ref<engine::Dropdown> UserNameCountrycodeDropdown;
    engine::Ref<engine::InputField> mobileNumber;
    engine::Ref<engine::InputField> forgotPassUserName;
    engine::Ref<engine::InputField> newPass;
    engine::Ref<engine::InputField> confirmPass;
    engine::Ref<engine::InputField> otpField;
    engine::Ref<engine::GameObject> otpPanel;
    engine::Ref<engine::Button> OtpSubmitButton;
    std::string countrycode;
    std::string mnumber;
    // The device's public address; empty until the lookup answers.
    std::string ipAddresss;
    std::string subUrl = "-";
    std::string forgotUsernameApi;
    std::string forgotPassApi;
    std::string submitOTPApi;
    std::string sendUsernameApi;
    std::string changePassApi;

    // What the screen shows when a login fails.
    static inline const std::string kRejected = "Invalid UserName Or Password !!";
    static inline const std::string kIncompleteAccount = "Your account is not ready for this app yet !!";

    // The addresses and the app key, from the server settings.
    static const std::string& baseURL();
    static std::string getcountrycodes();
    static const std::string& iphit();
    static const std::string& key();
    // Set once the one-time notice was closed in this run.
    static bool& onetimecheck();

    void awake() override;
    void start() override;

    void LogInEnter();
    void LogIn(std::string uname, std::string pword);
    void setActiveFalse();

    // Registration and account recovery: each OTP request binds `OtpSubmitButton` to its kind (1
    // forgotten user name, 2 forgotten password, 3 registration), replacing an earlier binding.
    void SendOtp4Registration();
    void SendOtp4Username();
    void sendOtp4ChngPass();
    void ResetOtp4ChngPass();
    void submitOtp(int ch);
    void resetFields();
    // The OTP request of kind `ch`; `shownNumber` goes into the panel's prompt (empty: the reply's text).
    engine::Step sendOtp(std::string url, int ch, engine::GameObject* fromPanel, std::string shownNumber);
    // The code checks of a forgotten user name and of a registration.
    engine::Step validateOTP(std::string url, std::string token);
    engine::Step validateRegistrationOTP(std::string url, std::string token);
    // The country codes.
    engine::Step GetJsonDatastring(std::string url);

    static void declare(engine::TypeBuilder<LoginUiMang>& t);
    static void declareOtpFlows(engine::TypeBuilder<LoginUiMang>& t);

    // The one message line of every panel: a complaint in the scene's colour of `message`, news of
    // a step that went well in a calm ink, never in the complaint's red.
    void showMessage(const std::string& text);
    void showSuccess(const std::string& text);
    static constexpr engine::Color kSuccessColour{0.122f, 0.165f, 0.267f, 1.f};

  private:
    void onLoginReply(const std::string& reply, const std::string& uname, const std::string& pword,
                      bool automatic);
    void onLoginFailed();
    void GetIp();
    void getcountries();
    void fillCountries(const std::string& reply);
    void showLoading(bool shown);
    userDetails* session();

    // Set by start() for the one LogIn call that uses the remembered login.
    bool automaticLogin_ = false;
    // `message`'s colour as the scene gives it, for complaints.
    engine::Color complaintColour_{1.f, 0.f, 0.f, 1.f};
    bool complaintColourRead_ = false;
};

}  // namespace Class9
