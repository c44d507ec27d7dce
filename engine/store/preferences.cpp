#include "engine/store/preferences.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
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

std::unique_ptr<Preferences> Preferences::open(const std::filesystem::path& path) {
    auto preferences = std::make_unique<Preferences>();
    preferences->file_ = PreferencesFile::open(path);
    if (preferences->file_) {
        preferences->entries_ = preferences->file_->loadAll();
    } else {
        log::warning("preferences are kept in memory only this session");
    }
    return preferences;
}

Preferences::~Preferences() {
    flushIfDirty();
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
    if (entries_.empty() && changed_.empty()) return;
    entries_.clear();
    changed_.clear();
    clearFile_ = true;
}

void Preferences::flushIfDirty() {
    if (!dirty()) return;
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

    if (!file_->write(clearFile_, changes)) {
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
}  // namespace

Preferences& prefs() {
    return *current();
}

void setPrefs(std::unique_ptr<Preferences> preferences) {
    current() = preferences ? std::move(preferences) : std::make_unique<Preferences>();
}

}  // namespace engine
