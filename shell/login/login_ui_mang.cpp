/*
 * Runs the login screen from scene start to the opening of the home scene: a user name and
 * password go to the server, and only a reply that fills the session record leads on. start()
 * prepares the encrypted device type first, since LogIn() puts it in the request address, then
 * either logs in with the remembered pair or asks for the country codes. The login callbacks
 * report through one message line and hide the loading panel. The country lists, public address
 * and device type gathered here serve the registration and recovery flows of the same class.
 */
#include "shell/login/login_ui_mang.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "play/server/app_key_cipher.h"
#include "play/server/automatic_login.h"
#include "play/server/login_reply.h"
#include "play/server/message_records.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "play/session/onetimescript.h"
#include "play/session/user_details.h"
#include "shell/login/login_ui_manager.h"

namespace Class9 {

namespace {

constexpr const char* kRememberedUser = "UserName";
constexpr const char* kRememberedPassword = "Password";

// A remembered value that opens; a damaged one counts as absent.
std::optional<std::string> remembered(const char* key) {
    engine::CredentialStore& store = engine::credentials();
    return store.has(key) ? store.get(key) : std::nullopt;
}

void setActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

const std::string& LoginUiMang::baseURL() {
    return serverSettings().baseURL;
}

std::string LoginUiMang::getcountrycodes() {
    return requests::countryCodesAddress();
}

const std::string& LoginUiMang::iphit() {
    return serverSettings().ipLookup;
}

const std::string& LoginUiMang::key() {
    return serverSettings().appKey;
}

bool& LoginUiMang::onetimecheck() {
    return oneTimeCheck();
}

void LoginUiMang::awake() {
    if (alertpanel && Onetimescript::shouldShow()) alertpanel->setActive(true);
    // Only the name is put back in the form; the remembered password goes straight from the store
    // to LogIn() in start().
    if (auto user = remembered(kRememberedUser); user && UserName) UserName->setText(*user);
}

void LoginUiMang::start() {
    lm = world().findObjectOfType<loginUiManager>();
    usd = userDetails::live();
    if (!usd) engine::log::error("LoginUiMang: no session record (userDetails) is loaded");
    // Nothing here waits for the answer: the address is read when a registration is sent and is
    // empty if the lookup has not answered by then.
    GetIp();
    deviceType1 = "android";
    // The true asks for encryption. On failure the device type stays empty and the start goes on,
    // so a login request then carries an empty one.
    deviceType = AppKeyCipher::EncryptAESdevice(key(), deviceType1, true).value_or("");
    if (deviceType.empty())
        engine::log::warning("LoginUiMang: the device type cannot be encrypted with the app key");
    auto user = remembered(kRememberedUser);
    // The password is looked up only when the name opens, and an automatic login needs both; half
    // a pair leads to the country lists instead.
    auto password = user ? remembered(kRememberedPassword) : std::nullopt;
    if (user && password) {
        automaticLogin_ = true;
        LogIn(*user, *password);
    } else
        getcountries();
}

void LoginUiMang::LogInEnter() {
    LogIn(UserName ? UserName->text() : std::string(), Password ? Password->text() : std::string());
}

void LoginUiMang::LogIn(std::string uname, std::string pword) {
    // Takes the flag and clears it in one step, so a login typed in after a refused automatic one
    // passes automatic as false.
    const bool automatic = std::exchange(automaticLogin_, false);
    showLoading(true);
    const std::string deviceId = engine::deviceUniqueIdentifier();
    // Copies the strings while they are still whole; the reply callback below moves them away, to
    // remember them after a success.
    LoginDetails details{uname, pword, deviceId};
    auto request =
        requests::postJson(requests::loginAddress(deviceId, deviceType), engine::json::toJson(details));
    startStep(requests::exchange(
        *this, std::move(request),
        [this, uname = std::move(uname), pword = std::move(pword), automatic](const std::string& reply) {
            onLoginReply(reply, uname, pword, automatic);
        },
        [this](const engine::net::Request& failed) {
            requests::logFailure("login", failed);
            onLoginFailed();
        }));
}

void LoginUiMang::onLoginFailed() {
    showMessage(requests::kConnectionMessage);
    showLoading(false);
}

// Sorts the replies: one that is not JSON, or that finds no record to fill, is shown as a
// connection failure; a status other than 1 means a wrong name or password. Credentials are stored
// only in the Filled case, so a refused attempt leaves an earlier remembered pair as it was.
void LoginUiMang::onLoginReply(const std::string& reply, const std::string& uname, const std::string& pword,
                               bool automatic) {
    BaseClass bc;
    if (!engine::json::fromJson(reply, bc)) {
        // Not a refusal: something other than the login host answered.
        engine::log::warning("login: the reply is not JSON");
        onLoginFailed();
        return;
    }
    if (bc.status != 1) {
        showLoading(false);
        showMessage(kRejected);
        return;
    }
    userDetails* record = session();
    if (!record) {
        engine::log::error("login: accepted, but there is no session record to fill");
        onLoginFailed();
        return;
    }
    // The session is filled before the home scene is asked for: a reply that cannot fill it
    // keeps the student here.
    switch (record->GetUserDetail(bc)) {
        case userDetails::Fill::Filled: {
            shell::noteLogin(automatic);
            setActiveFalse();
            engine::CredentialStore& store = engine::credentials();
            // The || stops at the first failed write: if the name cannot be stored, the password
            // is not tried. The home scene has been asked for by now, so a failure is only logged.
            if (!store.set(kRememberedUser, uname) || !store.set(kRememberedPassword, pword))
                engine::log::warning("login: the login could not be remembered");
            break;
        }
        case userDetails::Fill::BlankToken:
            showMessage("");
            break;
        case userDetails::Fill::MissingRecords:
            showMessage(kIncompleteAccount);
            break;
    }
    showLoading(false);
}

void LoginUiMang::setActiveFalse() {
    setActiveIfSet(LoginForm, false);
    setActiveIfSet(NeededThings, false);
    engine::log::info("login: opening scene \"" + sceneName + "\"");
    world().scenes().loadScene(sceneName);
    showLoading(false);
    showMessage("");
}

void LoginUiMang::GetIp() {
    startStep(requests::exchange(
        *this, requests::getShort(iphit()),
        [this](const std::string& reply) {
            Ip ip;
            if (engine::json::fromJson(reply, ip))
                ipAddresss = ip.ip;
            else
                engine::log::warning("public IP lookup: the reply is not JSON");
        },
        [](const engine::net::Request& failed) { requests::logFailure("public IP lookup", failed); }));
}

void LoginUiMang::getcountries() {
    startStep(GetJsonDatastring(getcountrycodes()));
}

engine::Step LoginUiMang::GetJsonDatastring(std::string url) {
    return requests::exchange(
        *this, requests::getShort(std::move(url)), [this](const std::string& reply) { fillCountries(reply); },
        [](const engine::net::Request& failed) { requests::logFailure("country codes", failed); });
}

// Builds two lists in the same order from one reply. With subUrl "-", a country "India" with phone
// code 91 becomes "India-91" in countrydropdown and "91" in UserNameCountrycodeDropdown.
// SendOtp4Registration() cuts the code out again after subUrl, so both places must use the same
// separator.
void LoginUiMang::fillCountries(const std::string& reply) {
    Countrycode codes;
    if (!engine::json::fromJson(reply, codes)) {
        engine::log::warning("country codes: the reply is not JSON");
        return;
    }
    std::vector<std::string> named, dialling;
    for (const DataMobile& country : codes.data) {
        named.push_back(country.name + subUrl + std::to_string(country.phoneCode));
        dialling.push_back(std::to_string(country.phoneCode));
    }
    if (countrydropdown) {
        countrydropdown->clearOptions();
        countrydropdown->addOptions(named);
    }
    if (UserNameCountrycodeDropdown) {
        UserNameCountrycodeDropdown->clearOptions();
        UserNameCountrycodeDropdown->addOptions(dialling);
    }
}

void LoginUiMang::showMessage(const std::string& text) {
    if (!message) return;
    // The colour is read once, before the first change: showSuccess() comes through here before it
    // sets its own colour, so the scene's colour is caught even when the first text is a success.
    if (!complaintColourRead_) {
        complaintColour_ = message->color;
        complaintColourRead_ = true;
    }
    message->color = complaintColour_;
    message->setText(text);
}

// The order matters: showMessage() puts the complaint colour back each time, so the success colour
// has to be set after it.
void LoginUiMang::showSuccess(const std::string& text) {
    showMessage(text);
    if (message) message->color = kSuccessColour;
}

void LoginUiMang::showLoading(bool shown) {
    setActiveIfSet(loadingPanel, shown);
}

// Looks again when start() found no record, so one loaded later is still picked up. May return
// null; callers must test it.
userDetails* LoginUiMang::session() {
    if (!usd) usd = userDetails::live();
    return usd.get();
}

// The strings are the names under which fields and ops are registered; a renamed one no longer
// matches what refers to it by the old name. lm, usd, deviceType and ipAddresss are not
// registered: start() and the lookup it begins fill them.
void LoginUiMang::declare(engine::TypeBuilder<LoginUiMang>& t) {
    t.field("UserName", &LoginUiMang::UserName)
        .field("Password", &LoginUiMang::Password)
        .field("message", &LoginUiMang::message)
        .field("loadingPanel", &LoginUiMang::loadingPanel)
        .field("LoginForm", &LoginUiMang::LoginForm)
        .field("NeededThings", &LoginUiMang::NeededThings)
        .field("alertpanel", &LoginUiMang::alertpanel)
        .field("sceneName", &LoginUiMang::sceneName)
        .field("Name", &LoginUiMang::Name)
        .field("Emailid", &LoginUiMang::Emailid)
        .field("Mobileno", &LoginUiMang::Mobileno)
        .field("countrydropdown", &LoginUiMang::countrydropdown)
        .field("boarddropdown", &LoginUiMang::boarddropdown)
        .field("classdropdown", &LoginUiMang::classdropdown)
        .field("UserNameCountrycodeDropdown", &LoginUiMang::UserNameCountrycodeDropdown)
        .field("mobileNumber", &LoginUiMang::mobileNumber)
        .field("forgotPassUserName", &LoginUiMang::forgotPassUserName)
        .field("newPass", &LoginUiMang::newPass)
        .field("confirmPass", &LoginUiMang::confirmPass)
        .field("otpField", &LoginUiMang::otpField)
        .field("otpPanel", &LoginUiMang::otpPanel)
        .field("OtpSubmitButton", &LoginUiMang::OtpSubmitButton)
        .field("subUrl", &LoginUiMang::subUrl)
        .field("forgotUsernameApi", &LoginUiMang::forgotUsernameApi)
        .field("forgotPassApi", &LoginUiMang::forgotPassApi)
        .field("submitOTPApi", &LoginUiMang::submitOTPApi)
        .field("sendUsernameApi", &LoginUiMang::sendUsernameApi)
        .field("changePassApi", &LoginUiMang::changePassApi)
        .op("LogInEnter", &LoginUiMang::LogInEnter)
        .op("setActiveFalse", &LoginUiMang::setActiveFalse);
    declareOtpFlows(t);
}

}  // namespace Class9
