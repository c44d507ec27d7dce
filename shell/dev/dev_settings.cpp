/*
 * Keeps one program-wide settings record, created empty at first use and replaced as a whole by
 * the setter.
 */
#include "shell/dev/dev_settings.h"

#include <utility>

namespace {
DevSettings& held() {
    static DevSettings settings;
    return settings;
}
}  // namespace

const DevSettings& devSettings() {
    return held();
}

void setDevSettings(DevSettings settings) {
    held() = std::move(settings);
}
