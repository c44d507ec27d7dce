/*
 * Stores typed key/value pairs in one SQLite table. Opening brings the table to the one expected
 * layout before the two reusable write statements are prepared, then checks the content for
 * damage, so loading and writing can rely on that layout. A write runs its whole batch in one
 * transaction. The private helpers return false on failure and leave the reason in lastError_.
 */
#include "engine/store/preferences_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <system_error>

#include "engine/log/log.h"

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps what is bound without converting it. IF
// NOT EXISTS leaves an existing table alone, whatever its layout, which is why keepLayout() runs
// next. An edit here must be mirrored exactly in kStoredSchema, or every open would rebuild the
// table.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value)";
// How SQLite keeps kSchema in its catalogue: the text from the table's name on.
constexpr const char* kStoredSchema =
    "CREATE TABLE preferences ( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

std::string text(sqlite3_stmt* stmt, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // Asked for after the text, so that it is the length of the UTF-8 form; using it keeps zero
    // bytes inside a value.
    const int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

int bindText(sqlite3_stmt* stmt, int index, std::string_view value) {
    // Bytes are only read during the step that follows, before the caller's string can change.
    return sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// Clears a prepared statement for reuse whichever way the step went.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    // Clearing the bindings also drops the pointers bindText() left to the caller's strings.
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

PreferencesFile::PreferencesFile(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

// The statements go first: sqlite3_close() refuses a connection that still has some. Finalizing
// null does nothing, so an object that open() abandons halfway is handled too.
PreferencesFile::~PreferencesFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

namespace {
bool isLock(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// SQLite takes the timeout as an int: a negative wait becomes 0, no waiting, and one too long
// becomes INT_MAX instead of wrapping.
int waitMs(std::chrono::milliseconds wait) {
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait.count(), 0, INT_MAX));
}
}  // namespace

std::unique_ptr<PreferencesFile> PreferencesFile::open(const std::filesystem::path& path,
                                                       std::chrono::milliseconds lockWait, bool* locked) {
    // Cleared first, so that the early returns below are not taken for a lock.
    if (locked) *locked = false;
    const std::string where = "preferences file '" + path.string() + "'";
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            log::error("cannot create the folder of the " + where + ": " + ec.message());
            return nullptr;
        }
    }

    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        log::error("cannot open the " + where + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        // SQLite usually hands out a connection even when opening fails, and it must still be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }

    // From here the object owns the connection, so each early return closes it.
    std::unique_ptr<PreferencesFile> file(new PreferencesFile(path, db));
    sqlite3_busy_timeout(db, waitMs(lockWait));
    // The order matters: the statements are prepared only once the layout is right, since an old
    // table that lacks a column would make them fail.
    if (!file->exec(kSchema) || !file->keepLayout() ||
        !file->prepare("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)",
                       &file->upsert_) ||
        !file->prepare("DELETE FROM preferences WHERE key = ?1", &file->remove_) || !file->repairIndex()) {
        if (isLock(sqlite3_extended_errcode(db))) {
            if (locked) *locked = true;
            return nullptr;
        }
        log::error("cannot use the " + where + ": " + file->lastError_);
        return nullptr;
    }
    // Frame-end writes never wait; a locked write stays pending for the next frame.
    sqlite3_busy_timeout(db, 0);
    return file;
}

// Call it right after the failing call, because sqlite3_errmsg() describes the connection's latest
// one. It returns false so that callers can return its result directly.
bool PreferencesFile::fail(const char* what) {
    lastError_ = std::string(what) + ": " + sqlite3_errmsg(db_);
    return false;
}

bool PreferencesFile::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(sql);
    return true;
}

// The return value tells whether the catalogue could be read; the answer itself goes to `own`.
// Names are compared in lower case because SQLite ignores case in table names.
bool PreferencesFile::ownLayout(bool* own) {
    sqlite3_stmt* objects = nullptr;
    if (!prepare("SELECT type, name, sql FROM sqlite_schema WHERE lower(tbl_name) = 'preferences'", &objects))
        return false;
    int table = 0, index = 0, other = 0, rc;
    while ((rc = sqlite3_step(objects)) == SQLITE_ROW) {
        const std::string type = text(objects, 0), name = text(objects, 1);
        if (type == "table" && name == "preferences" && text(objects, 2) == kStoredSchema)
            ++table;
        else if (type == "index" && name == "sqlite_autoindex_preferences_1" &&
                 sqlite3_column_type(objects, 2) == SQLITE_NULL)
            ++index;
        else
            ++other;
    }
    sqlite3_finalize(objects);
    if (rc != SQLITE_DONE) return fail("reading the file's catalogue");
    *own = table == 1 && index == 1 && other == 0;
    return true;
}

bool PreferencesFile::keepLayout() {
    bool own = false;
    if (!ownLayout(&own)) return false;
    if (own) return true;
    log::warning("the preferences file '" + path_.string() +
                 "' keeps its table in another layout; rebuilding it with the values it can read");
    // Takes the write lock at once, so no other program can change the table between the copy and
    // the drop.
    if (!exec("BEGIN IMMEDIATE")) return false;
    // Whatever the old table lacks (a column, its rowids) only costs the values it cannot give.
    const bool copied =
        exec("CREATE TEMP TABLE preferences_kept (key, type, value)") &&
        (exec("INSERT INTO temp.preferences_kept SELECT key, type, value FROM "
              "main.preferences ORDER BY rowid") ||
         exec("INSERT INTO temp.preferences_kept SELECT key, type, value FROM main.preferences") || true);
    // Dropping the table takes its indexes and triggers along; if the name belongs to a view, DROP
    // TABLE fails and DROP VIEW is tried. Rows go back in the order they were copied, so of two
    // rows for one key the later replaces the earlier.
    const bool rebuilt =
        copied &&
        (exec("DROP TABLE IF EXISTS main.preferences") || exec("DROP VIEW IF EXISTS main.preferences")) &&
        exec(kSchema) &&
        exec(
            "INSERT OR REPLACE INTO main.preferences SELECT key, type, value FROM temp.preferences_kept "
            "WHERE key IS NOT NULL AND type IS NOT NULL ORDER BY rowid") &&
        exec("DROP TABLE temp.preferences_kept") && exec("COMMIT");
    if (!rebuilt) {
        // Autocommit is on when no transaction is open, and a ROLLBACK would then be an error.
        // Calling sqlite3_exec() directly keeps the original reason in lastError_.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// The repair reads with NOT INDEXED, so that a damaged index cannot hide rows. If a key has rowids
// 4 and 9, only 9 stays. Duplicates must go before REINDEX, which cannot build a unique index over
// them.
bool PreferencesFile::repairIndex() {
    sqlite3_stmt* check = nullptr;
    if (!prepare("PRAGMA integrity_check(1)", &check)) return false;
    const bool sound = sqlite3_step(check) == SQLITE_ROW && text(check, 0) == "ok";
    sqlite3_finalize(check);
    if (sound) return true;
    log::warning("the preferences file '" + path_.string() +
                 "' is damaged; keeping the newest value of each key");
    // The newest row of a key is the one written last.
    const bool repaired = exec("BEGIN IMMEDIATE") &&
                          exec(
                              "DELETE FROM preferences NOT INDEXED WHERE rowid NOT IN "
                              "(SELECT MAX(rowid) FROM preferences NOT INDEXED GROUP BY key)") &&
                          exec("REINDEX preferences") && exec("COMMIT");
    if (!repaired && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return repaired;
}

// On success the caller must finalize the statement.
bool PreferencesFile::prepare(const char* sql, sqlite3_stmt** stmt) {
    if (sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) != SQLITE_OK) return fail(sql);
    return true;
}

std::map<std::string, PreferenceValue> PreferencesFile::loadAll() {
    std::map<std::string, PreferenceValue> entries;
    sqlite3_stmt* select = nullptr;
    if (!prepare("SELECT key, type, value FROM preferences", &select)) {
        log::error("cannot read the preferences file '" + path_.string() + "': " + lastError_);
        return entries;
    }

    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = text(select, 0);
        const sqlite3_int64 type = sqlite3_column_int64(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        // The type tag and SQLite's own storage class must agree; a row that passes no branch
        // falls through to the warning below.
        if (type == 0 && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // A stored 3000000000 is above INT_MAX (2147483647) and is skipped rather than cut to
            // a wrong number.
            if (v >= INT_MIN && v <= INT_MAX) {
                entries.emplace(std::move(key), static_cast<int>(v));
                continue;
            }
        } else if (type == 1 && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // A whole number stored as an integer is accepted too: 5 loads as 5.0f.
            entries.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
            continue;
        } else if (type == 2 && storage == SQLITE_TEXT) {
            entries.emplace(std::move(key), text(select, 2));
            continue;
        }
        log::warning("skipping preference '" + key + "' in '" + path_.string() + "': unreadable value");
    }
    // The rows read before the error are still returned.
    if (rc != SQLITE_DONE) {
        log::error("error reading the preferences file '" + path_.string() + "': " + sqlite3_errmsg(db_));
    }
    sqlite3_finalize(select);
    return entries;
}

// Must run inside the transaction write() opens, since a failure here leaves earlier changes of
// the batch applied until the rollback.
bool PreferencesFile::writeChanges(bool deleteAllFirst, std::span<const PreferenceChange> changes) {
    // Clearing comes first, so that values set after a deleteAll() survive it.
    if (deleteAllFirst && !exec("DELETE FROM preferences")) return false;

    for (const PreferenceChange& change : changes) {
        sqlite3_stmt* stmt = change.value ? upsert_ : remove_;
        ResetOnExit reset{stmt};
        int rc = bindText(stmt, 1, change.key);
        if (change.value) {
            const PreferenceValue& value = *change.value;
            // The tag is the variant index: 0 for int, 1 for float, 2 for text, the numbers
            // loadAll() tests for.
            if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
            if (rc == SQLITE_OK) {
                if (const int* i = std::get_if<int>(&value)) {
                    rc = sqlite3_bind_int(stmt, 3, *i);
                } else if (const float* f = std::get_if<float>(&value)) {
                    rc = sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
                } else {
                    rc = bindText(stmt, 3, std::get<std::string>(value));
                }
            }
        }
        if (rc != SQLITE_OK) return fail("binding a preference");
        // Neither statement returns rows, so success is SQLITE_DONE, also when the key to delete
        // is not in the table.
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail("writing a preference");
    }
    return true;
}

bool PreferencesFile::write(bool deleteAllFirst, std::span<const PreferenceChange> changes,
                            std::chrono::milliseconds lockWait) {
    // Drops text from earlier failures, including attempts that keepLayout() got past with a
    // fallback.
    lastError_.clear();
    sqlite3_busy_timeout(db_, waitMs(lockWait));
    // Puts the timeout back to zero on every way out.
    struct NoWait {
        sqlite3* db;
        ~NoWait() { sqlite3_busy_timeout(db, 0); }
    } noWait{db_};
    // Takes the write lock now, so another program's lock shows up before any change is made.
    if (!exec("BEGIN IMMEDIATE")) return false;
    if (writeChanges(deleteAllFirst, changes) && exec("COMMIT")) return true;
    // COMMIT can fail and leave the transaction open (for example when the disk is full).
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace engine
