// The registration, forgotten-user-name and forgotten-password flows of the login screen.
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/store/device.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "play/server/app_key_cipher.h"
#include "play/server/generic_records.h"
#include "play/server/message_records.h"
#include "play/server/request_records.h"
#include "play/server/server_requests.h"
#include "play/session/user_details.h"
#include "shell/login/login_ui_manager.h"
#include "shell/login/login_ui_mang.h"

namespace Class9 {

namespace {

std::string textOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

void clear(const engine::Ref<engine::InputField>& field) {
    if (field) field->setText("");
}

bool hasOptions(const engine::Ref<engine::Dropdown>& dropdown) {
    return dropdown && !dropdown->options.empty();
}

std::string selectedText(const engine::Ref<engine::Dropdown>& dropdown) {
    if (!hasOptions(dropdown)) return {};
    // A negative value becomes a huge size_t here and fails the range test below, so it gives an
    // empty string, like an index past the end.
    const auto index = static_cast<size_t>(dropdown->value());
    return index < dropdown->options.size() ? dropdown->options[index].text : std::string();
}

// The first entry of the board and class lists means nothing is chosen yet.
bool chosen(const engine::Ref<engine::Dropdown>& dropdown) {
    return dropdown && dropdown->value() > 0;
}

// A reply that is no JSON object counts as a failed exchange, not as the server's refusal.
std::optional<msgClass> readMessage(const std::string& reply) {
    // The object test comes before decode: a reply such as [1] parses but still gives nullopt, and
    // the callers then show the connection message.
    const auto tree = engine::json::parse(reply);
    if (!tree || !tree->is_object()) return std::nullopt;
    msgClass m;
    engine::json::decode(*tree, m);
    return m;
}

}  // namespace

// Keeps the number and country code in members because later steps need them: submitOtp() has the
// code checked against these values and validateRegistrationOTP() puts them in the record,
// whatever the form holds by then.
void LoginUiMang::SendOtp4Registration() {
    if (!hasOptions(countrydropdown)) return;
    if (!chosen(classdropdown) || !chosen(boarddropdown)) {
        showMessage("Please select the Details");
        return;
    }
    mnumber = textOf(Mobileno);
    const std::string entry = selectedText(countrydropdown);
    // Undoes the joining in fillCountries(): in "India-91" with subUrl "-" the separator is found
    // at 5, so the text from 6 on, "91", is the code. Without a separator the whole entry is
    // taken.
    const size_t dash = entry.find(subUrl);
    countrycode = dash == std::string::npos ? entry : entry.substr(dash + subUrl.size());
    std::string url =
        requests::registrationOtpAddress(countrycode, mnumber, textOf(Name), textOf(Emailid), deviceType);
    // Kind 3 makes the submit button lead to validateRegistrationOTP().
    startStep(sendOtp(std::move(url), 3, lm ? lm->signupDetailsPanel.get() : nullptr, textOf(Mobileno)));
}

void LoginUiMang::SendOtp4Username() {
    if (!hasOptions(UserNameCountrycodeDropdown)) return;
    countrycode = selectedText(UserNameCountrycodeDropdown);
    if (textOf(mobileNumber).empty()) {
        showMessage("Please Enter Mobile Number");
        return;
    }
    mnumber = textOf(mobileNumber);
    // Lengths of 4 to 15 characters go on; 3 or 16 end the call with no request and no message.
    if (mnumber.size() < 4 || mnumber.size() > 15) return;
    startStep(sendOtp(requests::mobileAddress(forgotUsernameApi, countrycode, mnumber), 1,
                      lm ? lm->forgotUsername.get() : nullptr, textOf(mobileNumber)));
}

// The checks run in order and the first that fails is the only one shown. Only the user name goes
// out with this request; submitOtp(2) reads the three fields again and sends them with the code,
// so they must stay filled in until then.
void LoginUiMang::sendOtp4ChngPass() {
    if (textOf(forgotPassUserName).empty()) return showMessage("Please Enter Username");
    if (textOf(newPass).empty()) return showMessage("Please Enter New Password");
    if (textOf(confirmPass).empty()) return showMessage("Please Enter Confirm Password");
    if (textOf(newPass) != textOf(confirmPass)) return showMessage("Passwords Don't Match");
    startStep(sendOtp(requests::userNameAddress(forgotPassApi, textOf(forgotPassUserName)), 2,
                      lm ? lm->forgotPassword.get() : nullptr, std::string()));
}

// The shared first half of the three flows. The panels move and the button is bound only when the
// reply has status 1, so a refused request leaves the form and an earlier binding as they are.
engine::Step LoginUiMang::sendOtp(std::string url, int ch, engine::GameObject* fromPanel,
                                  std::string shownNumber) {
    // Held in a Ref because the reply comes after this call has returned; a null fromPanel skips
    // only the shrinking.
    engine::Ref<engine::GameObject> from(fromPanel);
    return requests::exchange(
        *this, requests::postEmpty(std::move(url)),
        [this, ch, from, shownNumber](const std::string& reply) {
            const auto m = readMessage(reply);
            if (!m) {
                engine::log::warning("OTP request: the reply is not JSON");
                return showMessage(requests::kConnectionMessage);
            }
            if (m->status != 1) return showMessage(m->data);
            showSuccess(m->data);
            if (OtpSubmitButton) {
                // The flow's kind lives only in this binding; a later request replaces it.
                OtpSubmitButton->removeAllListeners();
                OtpSubmitButton->addListener(this, [this, ch] { submitOtp(ch); });
            }
            if (lm) {
                if (from) lm->scaleDown(from.get());
                lm->bringtoCentreScale(otpPanel.get());
            }
            if (otpPanel && otpPanel->childCount() > 0) {
                // The prompt is the Text on the panel's first child, so the order of the children
                // matters. Kinds 1 and 3 pass a number to show; kind 2 passes none and gets the
                // server's text.
                if (auto* prompt = otpPanel->child(0).getComponent<engine::Text>())
                    prompt->setText(shownNumber.empty()
                                        ? m->data
                                        : "Please enter the OTP recieved on " + shownNumber + " below.");
            }
        },
        [this](const engine::net::Request& failed) {
            requests::logFailure("OTP request", failed);
            showMessage(requests::kConnectionMessage);
        });
}

// Kinds 1 and 3 have the code checked by itself and act on the verdict; kind 2 sends the code
// together with the new password in one request. A kind outside 1 to 3 is logged and sends
// nothing.
void LoginUiMang::submitOtp(int ch) {
    const std::string otp = textOf(otpField);
    if (otp.empty()) return showMessage("Please Enter OTP");
    const std::string token = session() ? session()->AccessToken : std::string();
    if (ch == 1 || ch == 3) {
        std::string url = requests::otpCheckAddress(submitOTPApi, countrycode, mnumber, otp);
        startStep(ch == 1 ? validateOTP(std::move(url), token)
                          : validateRegistrationOTP(std::move(url), token));
        return;
    }
    if (ch != 2) {
        engine::log::warning("submitOtp: no OTP flow of kind " + std::to_string(ch));
        return;
    }
    GenericData<forgetPass> body;
    // The values are matched by position: user name, new password, its confirmation, code. They
    // are read from the form at this moment.
    body.data = forgetPass{textOf(forgotPassUserName), textOf(newPass), textOf(confirmPass), otp};
    startStep(requests::exchange(
        *this, requests::postJson(requests::address(changePassApi), engine::json::toJson(body)),
        [this](const std::string& reply) {
            const auto m = readMessage(reply);
            if (!m) return showMessage(requests::kConnectionMessage);
            if (m->status != 1) return showMessage(m->data);
            showSuccess(m->data);
            if (lm) lm->closeScale(otpPanel.get());
        },
        [this](const engine::net::Request& failed) {
            requests::logFailure("new password", failed);
            showMessage(requests::kConnectionMessage);
        }));
}

namespace {

// The code was accepted only when the reply is JSON with a `type` other than "error"; anything
// else keeps the flow waiting. Shows what the student should read and returns the verdict.
bool codeAccepted(const std::string& reply, const std::function<void(const std::string&)>& show) {
    const auto tree = engine::json::parse(reply);
    // Reading with [] from a constant JSON object needs an existing key, so contains() has to be
    // asked first.
    if (!tree || !tree->is_object() || !tree->contains("type") || !(*tree)["type"].is_string()) {
        engine::log::warning("OTP check: the reply is not an OTP verdict");
        show(requests::kConnectionMessage);
        return false;
    }
    otpClass verdict;
    engine::json::decode(*tree, verdict);
    if (verdict.type == "error") {
        show(verdict.message);
        return false;
    }
    return true;
}

}  // namespace

// Two requests in a chain: the user name is asked for only from within the accepted reply of the
// code check. The OTP panel stays open until the second one succeeds, so a failure there leaves
// the panel and the typed values in place.
engine::Step LoginUiMang::validateOTP(std::string url, std::string token) {
    return requests::exchange(
        *this, requests::postWithToken(std::move(url), token),
        [this](const std::string& reply) {
            if (!codeAccepted(reply, [this](const std::string& t) { showMessage(t); })) return;
            showSuccess(" OTP Verified Successfully");
            startStep(requests::exchange(
                *this, requests::postEmpty(requests::mobileAddress(sendUsernameApi, countrycode, mnumber)),
                [this](const std::string& sent) {
                    const auto m = readMessage(sent);
                    if (!m) return showMessage(requests::kConnectionMessage);
                    if (m->status != 1) return showMessage(m->data);
                    showSuccess(m->data);
                    if (lm) lm->closeScale(otpPanel.get());
                    resetFields();
                },
                [this](const engine::net::Request& failed) {
                    requests::logFailure("user name request", failed);
                    showMessage(requests::kConnectionMessage);
                }));
        },
        [this](const engine::net::Request& failed) {
            requests::logFailure("OTP check", failed);
            showMessage(requests::kConnectionMessage);
        });
}

// Three exchanges in a chain: code check, registration, login. Unlike in validateOTP(), the OTP
// panel closes as soon as the code is accepted, so a failed registration shows on the message line
// with the panel already closing.
engine::Step LoginUiMang::validateRegistrationOTP(std::string url, std::string token) {
    return requests::exchange(
        *this, requests::postWithToken(std::move(url), token),
        [this](const std::string& reply) {
            if (!codeAccepted(reply, [this](const std::string& t) { showMessage(t); })) return;
            if (lm) lm->closeScale(otpPanel.get());
            showSuccess(" OTP Verified Successfully");
            // Filled by position, so the order must match the members of registration. Name and
            // e-mail are read from the form now, the number and country code were kept at the OTP
            // request, and the device type goes in its plain form, not the encrypted one.
            registration record{textOf(Name),
                                textOf(Emailid),
                                deviceType1,
                                mnumber,
                                ipAddresss,
                                countrycode,
                                engine::deviceUniqueIdentifier(),
                                "S"};
            nlohmann::ordered_json body;
            body["data"]["registration"] = engine::json::encode(record);
            startStep(requests::exchange(
                *this, requests::postJson(requests::registrationAddress(), engine::json::dump(body)),
                [this](const std::string& answer) {
                    // Each level is tested before it is read, so an unexpected answer leaves both
                    // strings empty instead of failing; LogIn() still runs and its reply decides
                    // what the student sees.
                    const auto tree = engine::json::parse(answer);
                    std::string user, encrypted;
                    if (tree && tree->is_object() && tree->contains("data") && (*tree)["data"].is_object()) {
                        const auto& data = (*tree)["data"];
                        if (data.contains("username") && data["username"].is_string())
                            user = data["username"].get<std::string>();
                        // Encrypted under the app key; it is opened below because LogIn() sends
                        // and remembers the string as it is given.
                        if (data.contains("password") && data["password"].is_string())
                            encrypted = data["password"].get<std::string>();
                    }
                    // A password that does not decrypt is sent empty; the login host then refuses it.
                    LogIn(user, AppKeyCipher::EncryptAES(key(), encrypted, false).value_or(""));
                },
                [this](const engine::net::Request& failed) {
                    requests::logFailure("registration", failed);
                    showMessage(requests::kConnectionMessage);
                }));
        },
        [this](const engine::net::Request& failed) {
            requests::logFailure("OTP check", failed);
            showMessage(requests::kConnectionMessage);
        });
}

void LoginUiMang::resetFields() {
    clear(mobileNumber);
    clear(otpField);
    clear(forgotPassUserName);
    clear(newPass);
    clear(confirmPass);
}

// Goes further than resetFields(): the registration fields, the stored number and the message line
// are emptied too. countrycode stays until the next request of a mobile number flow sets it again.
void LoginUiMang::ResetOtp4ChngPass() {
    clear(forgotPassUserName);
    clear(newPass);
    clear(confirmPass);
    clear(otpField);
    clear(mobileNumber);
    clear(Name);
    clear(Emailid);
    clear(Mobileno);
    mnumber.clear();
    showMessage("");
}

// Completes the builder that declare() passes on. sendOtp() and the two validating steps are not
// registered; the ops here start them.
void LoginUiMang::declareOtpFlows(engine::TypeBuilder<LoginUiMang>& t) {
    t.op("SendOtp4Registration", &LoginUiMang::SendOtp4Registration)
        .op("SendOtp4Username", &LoginUiMang::SendOtp4Username)
        .op("sendOtp4ChngPass", &LoginUiMang::sendOtp4ChngPass)
        .op("ResetOtp4ChngPass", &LoginUiMang::ResetOtp4ChngPass)
        .op("submitOtp", &LoginUiMang::submitOtp)
        .op("resetFields", &LoginUiMang::resetFields);
}

}  // namespace Class9
