#include "engine/store/preferences.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/preferences_file.h"

namespace engine {

namespace {

// Bitwise for floats so that 0 -> -0 counts as a change and a NaN rewritten each frame does not.
bool sameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

template <class T>
T getAs(const std::map<std::string, PreferenceValue>& entries, const std::string& key, T defaultValue) {
    const auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

}  // namespace

Preferences::Preferences() = default;

std::unique_ptr<Preferences> Preferences::open(const std::filesystem::path& path,
                                               std::chrono::milliseconds lockWait) {
    auto preferences = std::make_unique<Preferences>();
    bool locked = false;
    preferences->file_ = PreferencesFile::open(path, lockWait, &locked);
    preferences->lockWait_ = lockWait;
    if (preferences->file_) {
        preferences->entries_ = preferences->file_->loadAll();
    } else if (locked) {
        preferences->lockedPath_ = path;
        log::warning("the preferences file '" + path.string() +
                     "' is locked by another program; changes are kept in memory and saved once it is free");
    } else {
        log::warning("preferences are kept in memory only this session");
    }
    return preferences;
}

Preferences::~Preferences() {
    // The last chance to save: worth a wait for a lock.
    flush(lockWait_);
    if (!file_ && !lockedPath_.empty() && dirty())
        log::error("the preferences file '" + lockedPath_.string() +
                   "' stayed locked; this session's changes to preferences are lost");
}

bool Preferences::openLockedFile(std::chrono::milliseconds wait) {
    bool locked = false;
    file_ = PreferencesFile::open(lockedPath_, wait, &locked);
    if (!file_) {
        if (!locked) {
            lockedPath_.clear();
            log::warning("preferences are kept in memory only this session");
        }
        return false;
    }
    // Values stored by others count unless this session changed or cleared them.
    auto stored = file_->loadAll();
    if (!clearFile_) {
        for (auto& [key, value] : stored)
            if (!changed_.contains(key)) entries_.insert_or_assign(key, std::move(value));
    }
    log::info("the preferences file '" + lockedPath_.string() + "' is free again; changes are saved to it");
    lockedPath_.clear();
    return true;
}

void Preferences::set(const std::string& key, PreferenceValue value) {
    auto [it, inserted] = entries_.try_emplace(key, value);
    if (!inserted) {
        // Rewriting the same value every frame must not cost a write every frame.
        if (sameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    changed_.insert(key);
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}
void Preferences::setFloat(const std::string& key, float value) {
    set(key, value);
}
void Preferences::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

int Preferences::getInt(const std::string& key, int defaultValue) const {
    return getAs(entries_, key, defaultValue);
}

float Preferences::getFloat(const std::string& key, float defaultValue) const {
    return getAs(entries_, key, defaultValue);
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) const {
    return getAs(entries_, key, defaultValue);
}

bool Preferences::hasKey(const std::string& key) const {
    return entries_.contains(key);
}

void Preferences::deleteKey(const std::string& key) {
    if (entries_.erase(key) > 0) changed_.insert(key);
}

void Preferences::deleteAll() {
    // A file still unread (locked at open) may hold keys memory does not.
    if (entries_.empty() && changed_.empty() && lockedPath_.empty()) return;
    entries_.clear();
    changed_.clear();
    clearFile_ = true;
}

void Preferences::flushIfDirty() {
    flush(std::chrono::milliseconds(0));
}

void Preferences::flush(std::chrono::milliseconds lockWait) {
    if (!dirty()) return;
    if (!file_ && !lockedPath_.empty() && !openLockedFile(lockWait)) {
        // Kept dirty: the next flush tries the file again.
        if (!lockedPath_.empty()) return;
    }
    if (!file_) {
        changed_.clear();
        clearFile_ = false;
        return;
    }

    std::vector<PreferenceChange> changes;
    changes.reserve(changed_.size());
    for (const std::string& key : changed_) {
        const auto it = entries_.find(key);
        changes.push_back({key, it == entries_.end() ? nullptr : &it->second});
    }

    if (!file_->write(clearFile_, changes, lockWait)) {
        // Kept dirty so the next frame retries; logged once per run of failures, not every frame.
        if (!lastFlushFailed_) {
            log::error("cannot save preferences to '" + file_->path().string() + "': " + file_->lastError());
        }
        lastFlushFailed_ = true;
        return;
    }
    lastFlushFailed_ = false;
    changed_.clear();
    clearFile_ = false;
    ++flushCount_;
}

namespace {
std::unique_ptr<Preferences>& current() {
    static std::unique_ptr<Preferences> instance = std::make_unique<Preferences>();
    return instance;
}

// Whatever a frame changed is written at its end, after a scene switch.
const bool flushHook = [] {
    addFrameHook(FramePhase::Flush, [](World&) { prefs().flushIfDirty(); });
    return true;
}();
}  // namespace

Preferences& prefs() {
    return *current();
}

void setPrefs(std::unique_ptr<Preferences> preferences) {
    current() = preferences ? std::move(preferences) : std::make_unique<Preferences>();
}

}  // namespace engine
