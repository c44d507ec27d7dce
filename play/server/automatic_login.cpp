#include "play/server/automatic_login.h"

#include "engine/core/statics.h"
#include "engine/log/log.h"
#include "engine/store/credentials.h"

namespace shell {

namespace {

// The live session came from the remembered login and has not been of use yet.
bool& untried() {
    static bool* held = [] {
        static bool flag = false;
        engine::registerStaticReset([] { flag = false; });
        return &flag;
    }();
    return *held;
}

}  // namespace

void noteLogin(bool automatic) {
    untried() = automatic;
}

void noteSessionServed() {
    untried() = false;
}

bool forgetLoginIfSessionEndedAtOnce() {
    if (!untried()) return false;
    untried() = false;
    engine::CredentialStore& remembered = engine::credentials();
    remembered.remove("UserName");
    remembered.remove("Password");
    engine::log::warning("the session of the automatic login ended at once: the remembered login is deleted");
    return true;
}

}  // namespace shell
