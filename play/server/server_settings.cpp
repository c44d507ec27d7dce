/*
 * Holds the one settings object, created empty on first use; setting assigns into it, so
 * references already handed out see the new values.
 */
#include "play/server/server_settings.h"

namespace {
ServerSettings& current() {
    static ServerSettings s;
    return s;
}
}  // namespace

const ServerSettings& serverSettings() {
    return current();
}

void setServerSettings(ServerSettings settings) {
    current() = std::move(settings);
}
