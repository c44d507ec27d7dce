/*
 * Runs a two-step login against one address and ends by opening the home scene. The parent's name
 * and password are posted first; an accepted reply fills the parallel lists of names and codes,
 * from which a button is built for each student. Tapping a button keeps that student's code in
 * `tempUserId`, and the PIN step then posts the code and the PIN in the same record the parent
 * step used. Both steps block the forms while they wait and share one path for connection
 * failures. The accepted parent login is kept in the credential store, which lets a later start
 * skip the typing.
 */
#include "shell/parent_login/parent_login_screen.h"

#include <optional>
#include <utility>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/net/request.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "play/server/server_requests.h"
#include "play/server/server_settings.h"
#include "shell/parent_login/login_ui_mang.h"

namespace shell {

namespace {

constexpr const char* kRememberedUser = "UserName";
constexpr const char* kRememberedPassword = "Password";

// Both halves of the remembered login, or nothing: a damaged value counts as absent.
std::optional<std::pair<std::string, std::string>> rememberedLogin() {
    engine::CredentialStore& store = engine::credentials();
    // Asking for both keys before reading either keeps a half-stored login from being used.
    if (!store.has(kRememberedUser) || !store.has(kRememberedPassword)) return std::nullopt;
    auto user = store.get(kRememberedUser);
    auto password = store.get(kRememberedPassword);
    if (!user || !password) return std::nullopt;
    return std::make_pair(*user, *password);
}

// An object left unset in the scene is skipped, so callers can switch every panel without testing
// each one.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// An unset field reads as empty text; the login is then still posted, with an empty value.
std::string textOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

template <class Grade>
std::string ParentLoginScreen<Grade>::loginAddress() {
    return "https://" + serverSettings().resultsHost + "/beta/app/app_login";
}

template <class Grade>
void ParentLoginScreen<Grade>::start() {
    // With a remembered pair the login is submitted at once, without a tap; otherwise the form
    // waits for `LogIn`.
    if (rememberedLogin()) LogIn();
}

template <class Grade>
void ParentLoginScreen<Grade>::LogIn() {
    showBusy(true);
    LoginDetails details;
    // A remembered pair takes precedence over whatever the input fields hold.
    if (auto login = rememberedLogin()) {
        details.username = login->first;
        details.password = login->second;
    } else {
        details.username = textOf(UserName);
        details.password = textOf(Password);
    }
    startStep(ValidateParentData(loginAddress(), engine::json::toJson(details)));
}

template <class Grade>
engine::Step ParentLoginScreen<Grade>::ValidateParentData(std::string url, std::string JsonData) {
    LoginDetails sent;
    // The record is read back out of the JSON so that the reply handler gets the pair that was
    // really posted, whatever the input fields hold by the time the reply arrives. The lambda
    // below keeps its own copy.
    engine::json::fromJson(JsonData, sent);
    return requests::exchange(
        *this, requests::postJson(std::move(url), JsonData),
        [this, sent](const std::string& reply) { onParentReply(reply, sent); },
        [this](const engine::net::Request& request) { onConnectionFailure("The parent login", request); });
}

template <class Grade>
void ParentLoginScreen<Grade>::onParentReply(const std::string& reply, const LoginDetails& sent) {
    BaseClass parsed;
    engine::json::fromJson(reply, parsed);
    // `status` starts at 0, so a reply that leaves it unset is turned down just like a refusal.
    // Only exactly 1 goes on.
    if (parsed.status != 1) {
        showBusy(false);
        showMessage(kRejected);
        return;
    }
    // The two lists grow together: entry i of one belongs to entry i of the other, and the buttons
    // rely on that.
    for (const auto& student : parsed.data.students) {
        StudentName.push_back(student.studentName);
        StudentId.push_back(student.studentCode);
    }
    addStudentButtons();
    // This must come before `ShowChild` is shown, because it hides that panel along with the
    // others. It also ends the busy state and clears an old message.
    setActiveFalse();
    setShown(ShowChild, true);
    // A remembered pair stays as it is; otherwise the pair just sent is remembered.
    if (!rememberedLogin()) {
        engine::credentials().set(kRememberedUser, sent.username);
        engine::credentials().set(kRememberedPassword, sent.password);
    }
}

template <class Grade>
void ParentLoginScreen<Grade>::addStudentButtons() {
    // The result is held in a variable so that both fields are checked even when one is missing; a
    // plain `&&` of the two calls would stop at the first.
    const bool templateSet = engine::fieldSet(*this, child, "child");
    if (!engine::fieldSet(*this, ContentPanel1, "ContentPanel1") || !templateSet) return;
    for (size_t i = 0; i < StudentName.size() && i < StudentId.size(); ++i) {
        engine::GameObject& copy = world().instantiate(*child, ContentPanel1.get());
        // The button must show whatever state the template object is kept in.
        copy.setActive(true);
        if (copy.childCount() > 0) {
            if (auto* label = copy.child(0).getComponent<engine::Text>())
                label->setText("NAME: " + StudentName[i]);
        } else {
            engine::log::warning("LoginUiMang: the student button \"" + copy.name + "\" has no text child");
        }
        if (auto* button = copy.getComponent<engine::Button>()) {
            // The id and name are captured by value: references into the vectors would dangle once
            // these grow and move their strings.
            button->addListener(this,
                                [this, id = StudentId[i], name = StudentName[i]] { ValidateUser(id, name); });
        }
    }
    if (engine::RectTransform* rect = ContentPanel1->rectTransform()) {
        // Buttons of an earlier list count too: they are children of the area as well.
        const int count = static_cast<int>(ContentPanel1->childCount());
        // The content area is widened to hold its buttons side by side: three children give 540 *
        // 3 = 1620.
        rect->sizeDelta.x = static_cast<float>(kButtonWidth * count);
    } else {
        engine::log::warning("LoginUiMang: ContentPanel1 \"" + ContentPanel1->name + "\" is no UI rectangle");
    }
}

// Called by a student button. It swaps the list for the PIN form and leaves the student's code for
// `ValidatePin` to send.
template <class Grade>
void ParentLoginScreen<Grade>::ValidateUser(std::string stuid, std::string name) {
    setActiveFalse();
    setShown(ValidateForm, true);
    setShown(NeededThings, true);
    if (uName) uName->setText(std::move(name));
    tempUserId = std::move(stuid);
}

template <class Grade>
void ParentLoginScreen<Grade>::ValidatePin() {
    showBusy(true);
    LoginDetails details;
    // The student's code goes out as the user name and the PIN as the password. `tempUserId` is
    // empty until a student has been picked.
    details.username = tempUserId;
    details.password = textOf(Pin);
    startStep(ValidateUserPin(loginAddress(), engine::json::toJson(details)));
}

template <class Grade>
engine::Step ParentLoginScreen<Grade>::ValidateUserPin(std::string url, std::string JsonData) {
    return requests::exchange(
        *this, requests::postJson(std::move(url), JsonData),
        [this](const std::string& reply) { onPinReply(reply); },
        [this](const engine::net::Request& request) { onConnectionFailure("The PIN check", request); });
}

template <class Grade>
void ParentLoginScreen<Grade>::onPinReply(const std::string& reply) {
    Get parsed;
    engine::json::fromJson(reply, parsed);
    // Every reply replaces the grade's token, a refusal's too.
    Grade::token() = parsed.data.token;
    // The test is looser than the parent step's: a status of 2 fails there but passes here, as
    // only 0 is refused. The class test must hold as well.
    if (parsed.status == 0 || !Grade::classTestPasses(parsed.data)) {
        showBusy(false);
        showMessage(kBadPin);
        return;
    }
    // The student is stored before the scene loads, so that the home scene can read it from its
    // first moment. The busy state is left on, since this screen is about to go.
    engine::prefs().setInt("studentId", parsed.data.id);
    engine::prefs().setString("studentName", parsed.data.studentName);
    world().scenes().loadScene("MainHomeMenu");
}

template <class Grade>
void ParentLoginScreen<Grade>::onConnectionFailure(const char* what, const engine::net::Request& request) {
    // The details go to the log under the step's name, while the user sees the general connection
    // message.
    requests::logFailure(what, request);
    showBusy(false);
    showMessage(requests::kConnectionMessage);
}

// Returns the screen to a blank state; callers then show the one panel they need.
template <class Grade>
void ParentLoginScreen<Grade>::setActiveFalse() {
    setShown(LoginForm, false);
    setShown(ValidateForm, false);
    setShown(NeededThings, false);
    setShown(ShowChild, false);
    showBusy(false);
    showMessage("");
}

template <class Grade>
void ParentLoginScreen<Grade>::showBusy(bool busy) {
    setShown(loadingPanel, busy);
    // Until the answer the forms take no taps and no typing, and look it: a field being typed in
    // lets go of the keyboard.
    for (engine::GameObject* form : {LoginForm.get(), ValidateForm.get()}) {
        if (!form) continue;
        engine::CanvasGroup* group = form->getComponent<engine::CanvasGroup>();
        // A form without a group gets one the first time it is needed, so the scene does not have
        // to supply it. Both forms are switched, shown or not, which leaves no form blocked after
        // a step ends.
        if (!group) group = form->addComponent<engine::CanvasGroup>();
        group->interactable = !busy;
    }
}

template <class Grade>
void ParentLoginScreen<Grade>::showMessage(const std::string& text) {
    if (message) message->setText(text);
}

template <class Grade>
void ParentLoginScreen<Grade>::declareScreen(engine::TypeBuilder<typename Grade::Screen>& t) {
    using S = typename Grade::Screen;
    // The texts are the names by which fields and operations are looked up, so renaming a member
    // must leave them alone. `ValidateUser` is not listed because the student buttons call it
    // through their listeners.
    t.field("LoginForm", &S::LoginForm)
        .field("ValidateForm", &S::ValidateForm)
        .field("NeededThings", &S::NeededThings)
        .field("ShowChild", &S::ShowChild)
        .field("child", &S::child)
        .field("ContentPanel1", &S::ContentPanel1)
        .field("UserName", &S::UserName)
        .field("Password", &S::Password)
        .field("uName", &S::uName)
        .field("Pin", &S::Pin)
        .field("message", &S::message)
        .field("loadingPanel", &S::loadingPanel)
        .op("LogIn", &S::LogIn)
        .op("ValidatePin", &S::ValidatePin)
        .op("setActiveFalse", &S::setActiveFalse);
}

// The member definitions are in this source file and not in the header, so each grade needs its
// instantiation here or its screen will not link.
template class ParentLoginScreen<Class6::ParentLoginGrade>;
template class ParentLoginScreen<Class7::ParentLoginGrade>;
template class ParentLoginScreen<Class8::ParentLoginGrade>;

}  // namespace shell
