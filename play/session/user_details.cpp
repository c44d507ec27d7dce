/*
 * Keeps the one session record of the run and fills it from the login reply. The first record to
 * awake takes the shared slot and later ones mark themselves as duplicates and are destroyed;
 * `start` then makes the survivor outlast scene changes and applies the sound setting. Other code
 * reaches the record through `live`. `GetUserDetail` validates the reply before copying it, and
 * `cleanuserDetails` empties the login data the requests depend on.
 */
#include "play/session/user_details.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/credentials.h"
#include "engine/store/device.h"
#include "engine/store/preferences.h"
#include "play/server/server_requests.h"

namespace {

// A `Ref` rather than a raw pointer, created once together with a reset that empties it, so no
// record carries over when statics are reset.
engine::Ref<userDetails>& first() {
    static engine::Ref<userDetails>* held = [] {
        static engine::Ref<userDetails> ref;
        engine::registerStaticReset([] { ref = nullptr; });
        return &ref;
    }();
    return *held;
}

// True for an empty text too. The `unsigned char` parameter matters: `std::isspace` is undefined
// for negative char values.
bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

userDetails* userDetails::live() {
    if (first()) return first().get();
    // Covers a call made before any record has run `awake` and taken the slot. Duplicates are
    // skipped because one may still be found while it awaits destruction.
    for (userDetails* candidate : engine::world().findObjectsOfType<userDetails>())
        if (!candidate->duplicate_) return candidate;
    return nullptr;
}

void userDetails::awake() {
    if (first() && first().get() != this) {
        // The splash scene loaded again: the session of the run stays, the newcomer goes with its
        // object (and the second background sound on it).
        duplicate_ = true;
        engine::log::info("a second session record was dropped");
        // Stopped explicitly so that the newcomer's sound does not play over the session's own.
        if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->stop();
        setEnabled(false);
        world().destroy(gameObject());
        return;
    }
    first() = this;
}

void userDetails::start() {
    // A dropped record must not be made persistent, nor touch the sound setting.
    if (duplicate_) return;
    world().dontDestroyOnLoad(gameObject());
    engine::Preferences& prefs = engine::prefs();
    // The default is written before the read below, so a first run starts with the sound on.
    if (!prefs.hasKey("SoundCheck")) prefs.setInt("SoundCheck", 1);
    if (prefs.getInt("SoundCheck") == 0) {
        if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->mute = true;
    }
}

void userDetails::onDestroy() {
    // The check matters when a duplicate is destroyed: it must not empty the slot held by the real
    // session.
    if (first().get() == this) first() = nullptr;
}

// All checks come before the first assignment, so any result other than `Filled` leaves the record
// as it was. The token is checked before the class and student rows: a blank token gives
// `BlankToken` even if those arrays are empty.
userDetails::Fill userDetails::GetUserDetail(const Class9::BaseClass& bc) {
    const Class9::DATA& data = bc.data;
    if (data.registrationPackages.empty()) {
        engine::log::warning("the login reply has no package row");
        return Fill::MissingRecords;
    }
    const std::string& token = data.registrationPackages.front().accessToken;
    if (blank(token)) {
        engine::log::warning("the login reply has a blank access token");
        requests::showResource("Registrationerror");
        engine::CredentialStore& remembered = engine::credentials();
        // "UserName" stands for the pair: when it is present, name and password are removed
        // together, so no half of a remembered login stays behind.
        if (remembered.has("UserName")) {
            remembered.remove("UserName");
            remembered.remove("Password");
        }
        return Fill::BlankToken;
    }
    if (data.paidAppPackageBean.empty() || data.packageHistories.empty()) {
        engine::log::warning("the login reply has no class or no student row");
        return Fill::MissingRecords;
    }
    const Class9::regDetails& reg = data.registration;
    regId = reg.id;
    regName = reg.name;
    regemail = reg.email;
    regMobile = reg.mobile;
    regUsername = reg.username;
    AccessToken = token;
    fatherName = reg.fatherName;
    motherName = reg.motherName;
    schoolClass = data.paidAppPackageBean.front().schoolClass;
    schoolClassId = data.paidAppPackageBean.front().schoolClassId;
    // Taken from this device, not from the `deviceId` in the reply.
    deviceId = engine::deviceUniqueIdentifier();
    countryCode = reg.countryCode;
    // The student id comes from the package history; `regId` above holds the registration's own
    // id.
    studentId = data.packageHistories.front().id;
    return Fill::Filled;
}

void userDetails::cleanuserDetails() {
    regId = 0;
    AccessToken.clear();
    schoolClass.clear();
    schoolClassId.clear();
    regName.clear();
    regemail.clear();
    regMobile.clear();
    regUsername.clear();
    // Read again instead of cleared, because it identifies the device and not the user who logged
    // in.
    deviceId = engine::deviceUniqueIdentifier();
    studentId = 0;
    countryCode.clear();
}

void userDetails::declare(engine::TypeBuilder<userDetails>& t) {
    // The quoted names are how fields and the operation are known outside the class, so they must
    // stay the same if a member is renamed.
    t.field("regId", &userDetails::regId)
        .field("regName", &userDetails::regName)
        .field("regemail", &userDetails::regemail)
        .field("regMobile", &userDetails::regMobile)
        .field("regUsername", &userDetails::regUsername)
        .field("schoolClass", &userDetails::schoolClass)
        .field("schoolClassId", &userDetails::schoolClassId)
        .field("studentId", &userDetails::studentId)
        .field("deviceId", &userDetails::deviceId)
        .field("countryCode", &userDetails::countryCode)
        .field("AccessToken", &userDetails::AccessToken)
        .field("fatherName", &userDetails::fatherName)
        .field("motherName", &userDetails::motherName)
        .field("SelectedSubject", &userDetails::SelectedSubject)
        .field("subjectId", &userDetails::subjectId)
        .field("selectedChapterId", &userDetails::selectedChapterId)
        .field("selectedChapterName", &userDetails::selectedChapterName)
        .op("cleanuserDetails", &userDetails::cleanuserDetails);
}
