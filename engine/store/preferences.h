#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/store/preference_value.h"

namespace engine {

class PreferencesFile;

// Int, float and text values by key. Reads and writes touch memory only; flushIfDirty() writes the
// keys changed since the last flush to the file in one transaction, so a per-frame writer costs
// nothing and a crash loses at most the current frame. Main thread only.
class Preferences {
  public:
    // Memory only: nothing is ever written.
    Preferences();
    // How long opening (and the last flush) waits for a file that another copy of the app holds.
    static constexpr std::chrono::milliseconds kLockWait{2000};

    // Loads the file, creating it and its folder if missing. On failure the error is logged and the
    // instance works in memory only (persistent() is false). A file still locked after `lockWait`
    // is tried again at each flush with changes: until then they are kept in memory, and once it
    // opens its stored values join those not changed this session and the changes are written.
    static std::unique_ptr<Preferences> open(const std::filesystem::path& path,
                                             std::chrono::milliseconds lockWait = kLockWait);

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    // Flushes pending changes.
    ~Preferences();

    // A key holds one type at a time: setting another type replaces it, and reading it as another
    // type gives the default.
    void setInt(const std::string& key, int value);
    int getInt(const std::string& key, int defaultValue = 0) const;
    void setFloat(const std::string& key, float value);
    float getFloat(const std::string& key, float defaultValue = 0.f) const;
    void setString(const std::string& key, const std::string& value);
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes pending changes now.
    void save() { flushIfDirty(); }
    // Called by the frame loop at the end of every frame and at quit.
    void flushIfDirty();

    bool dirty() const { return clearFile_ || !changed_.empty(); }
    bool persistent() const { return file_ != nullptr; }
    // Transactions written to the file so far.
    size_t flushCount() const { return flushCount_; }

  private:
    void set(const std::string& key, PreferenceValue value);
    // Opens the file that was locked; false while it still is.
    bool openLockedFile(std::chrono::milliseconds wait);
    void flush(std::chrono::milliseconds lockWait);

    std::map<std::string, PreferenceValue> entries_;
    std::set<std::string> changed_;  // set or deleted since the last flush
    bool clearFile_ = false;         // deleteAll() since the last flush
    std::unique_ptr<PreferencesFile> file_;
    size_t flushCount_ = 0;
    bool lastFlushFailed_ = false;
    std::filesystem::path lockedPath_;  // empty unless the file was locked at open
    std::chrono::milliseconds lockWait_{0};
};

// The process-wide preferences; an in-memory instance until setPrefs() installs another.
Preferences& prefs();
// Replaces the current instance (flushing the old one); null installs a fresh in-memory one.
void setPrefs(std::unique_ptr<Preferences> preferences);

}  // namespace engine
