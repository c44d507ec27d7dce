#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value;  // null deletes the key
};

// The SQLite side of the preferences: one table, read whole at open, written in batches.
class PreferencesFile {
  public:
    // Creates the folder and the table if missing. Logs and returns null on failure. A file that
    // another program holds locked is waited for up to `lockWait`; if it is still locked, null is
    // returned with `*locked` set and nothing logged.
    static std::unique_ptr<PreferencesFile> open(const std::filesystem::path& path,
                                                 std::chrono::milliseconds lockWait = {},
                                                 bool* locked = nullptr);

    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;
    ~PreferencesFile();

    // Rows with an unknown type or a value that does not fit it are skipped with a warning.
    std::map<std::string, PreferenceValue> loadAll();

    // One transaction; on failure it is rolled back and the reason is left in lastError(). A lock
    // held by another program is waited for up to `lockWait`.
    bool write(bool deleteAllFirst, std::span<const PreferenceChange> changes,
               std::chrono::milliseconds lockWait = {});

    const std::filesystem::path& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }

  private:
    PreferencesFile(std::filesystem::path path, sqlite3* db);
    bool exec(const char* sql);
    // A table of another layout (a column's type, a trigger, an index, a view) can change or drop
    // what is written with no error, so it is rebuilt in ours before the first write.
    bool keepLayout();
    bool ownLayout(bool* own);
    // A damaged key index makes writes add rows beside old ones, so a change would read back stale.
    bool repairIndex();
    bool prepare(const char* sql, sqlite3_stmt** stmt);
    bool writeChanges(bool deleteAllFirst, std::span<const PreferenceChange> changes);
    bool fail(const char* what);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string lastError_;
};

}  // namespace engine
