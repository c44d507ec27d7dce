#include "engine/core/field_check.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace engine {

void reportUnsetField(const Component& owner, std::string_view name, LogLevel level) {
    // Instance ids are never reused, so a new component at a freed address still reports.
    static std::mutex mutex;
    static std::set<std::pair<uint64_t, std::string>, std::less<>> reported;
    {
        std::lock_guard lock(mutex);
        if (!reported.emplace(owner.instanceId(), std::string(name)).second) return;
    }
    log::write(level, owner.describe() + ": field " + std::string(name) + " is not set");
}

}  // namespace engine
