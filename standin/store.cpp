/*
 * Keeps accounts, children, course content, tokens, one-time codes and game results in one SQLite
 * database. A Store method takes the recursive mutex, prepares a statement, binds its values and
 * copies rows into plain structs; the statement is declared after the lock, so it is finalized
 * before the lock is released. Counts of wrong codes and PINs sit in memory maps under the same
 * mutex. open() must come first, since it connects and creates the tables. A Transaction holds the
 * mutex across several Store calls of one thread, so their database changes commit or roll back
 * together.
 */
#include "standin/store.h"

#include "engine/crypto/hash.h"

namespace standin {

namespace {

// Runs on each open. IF NOT EXISTS keeps existing tables and their rows, but it also means that a
// column added here does not reach a table already in the file.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS classes (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    role TEXT NOT NULL, name TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '',
    mobile TEXT NOT NULL DEFAULT '', country_code TEXT NOT NULL DEFAULT '',
    father_name TEXT NOT NULL DEFAULT '', mother_name TEXT NOT NULL DEFAULT '',
    class_id INTEGER NOT NULL DEFAULT 0, student_id INTEGER NOT NULL DEFAULT 0,
    device_id TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS children (
    id INTEGER PRIMARY KEY, parent_id INTEGER NOT NULL, student_code TEXT NOT NULL UNIQUE,
    pin_hash TEXT NOT NULL, student_name TEXT NOT NULL DEFAULT '', father_name TEXT NOT NULL DEFAULT '',
    class_name TEXT NOT NULL DEFAULT '', student_class INTEGER NOT NULL DEFAULT 0,
    board TEXT NOT NULL DEFAULT '', school_name TEXT NOT NULL DEFAULT '', gender TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY, kind TEXT NOT NULL, owner_id INTEGER NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS subjects (
    id INTEGER PRIMARY KEY, class_id INTEGER NOT NULL, name TEXT NOT NULL, img_path TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS chapters (
    id INTEGER PRIMARY KEY, subject_id INTEGER NOT NULL, name TEXT NOT NULL,
    img_path TEXT NOT NULL DEFAULT '', bundle TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS bundle_records (
    name TEXT PRIMARY KEY, bundle_path TEXT NOT NULL DEFAULT '', enc_key TEXT NOT NULL DEFAULT '',
    scene_name TEXT NOT NULL DEFAULT '', ios_bundle_path TEXT NOT NULL DEFAULT '',
    ios_key TEXT NOT NULL DEFAULT '', web_path TEXT NOT NULL DEFAULT '', web_key TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS countries (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL, sort_name TEXT NOT NULL DEFAULT '',
    phone_code INTEGER NOT NULL DEFAULT 0, flag TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS otps (
    target TEXT NOT NULL, purpose TEXT NOT NULL, code TEXT NOT NULL, verified INTEGER NOT NULL DEFAULT 0,
    expires_at INTEGER NOT NULL, PRIMARY KEY (target, purpose));
CREATE TABLE IF NOT EXISTS results (
    id INTEGER PRIMARY KEY AUTOINCREMENT, route TEXT NOT NULL, student_id INTEGER NOT NULL,
    game_id TEXT NOT NULL, won INTEGER NOT NULL, time_taken INTEGER NOT NULL, chapter_name TEXT NOT NULL,
    posted_at INTEGER NOT NULL);
)sql";

// tableCounts() covers just these names, so a table added to kSchema has to be added here too.
const char* const kTables[] = {"classes",  "accounts",       "children",  "tokens", "subjects",
                               "chapters", "bundle_records", "countries", "otps",   "results"};

// readAccount() reads these columns by position, so the two must change together. The trailing
// space lets callers append a WHERE clause directly.
const char* const kAccountColumns =
    "SELECT id, username, password_hash, role, name, email, mobile, country_code, father_name, mother_name, "
    "class_id, student_id, device_id FROM accounts ";

Account readAccount(const Statement& s) {
    Account a;
    a.id = s.integer(0);
    a.username = s.text(1);
    a.passwordHash = s.text(2);
    a.role = s.text(3);
    a.name = s.text(4);
    a.email = s.text(5);
    a.mobile = s.text(6);
    a.countryCode = s.text(7);
    a.fatherName = s.text(8);
    a.motherName = s.text(9);
    a.classId = s.integer(10);
    a.studentId = s.integer(11);
    a.deviceId = s.text(12);
    return a;
}

// The order here is the index order in readChild(); a column put in the middle shifts every index
// after it.
const char* const kChildColumns =
    "SELECT id, parent_id, student_code, pin_hash, student_name, father_name, class_name, student_class, "
    "board, "
    "school_name, gender FROM children ";

Child readChild(const Statement& s) {
    Child c;
    c.id = s.integer(0);
    c.parentId = s.integer(1);
    c.studentCode = s.text(2);
    c.pinHash = s.text(3);
    c.studentName = s.text(4);
    c.fatherName = s.text(5);
    c.className = s.text(6);
    c.studentClass = s.integer(7);
    c.board = s.text(8);
    c.schoolName = s.text(9);
    c.gender = s.text(10);
    return c;
}

// Expects a statement with its parameters bound and not yet stepped. It reads the first row at
// most; no row gives nullopt, while an SQLite error throws.
std::optional<Account> oneAccount(Statement& s) {
    if (!s.step()) return std::nullopt;
    return readAccount(s);
}

}  // namespace

void Store::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    db_.open(path);
    // Write-ahead logging lets other connections read the file while one writes. It is set before
    // the schema so that creating the tables already uses it.
    db_.exec("PRAGMA journal_mode=WAL;");
    db_.exec(kSchema);
}

void Store::close() {
    std::lock_guard lock(mutex_);
    db_.close();
}

std::optional<Account> Store::accountByUsername(const std::string& username) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(std::string(kAccountColumns) + "WHERE username = ?1");
    s.bind(1, username);
    return oneAccount(s);
}

std::optional<Account> Store::accountByFullMobile(const std::string& fullMobile) {
    std::lock_guard lock(mutex_);
    // The stored parts are joined and compared as one string: country code "44" with mobile
    // "5550100" matches "445550100". Several accounts can give the same joined string, and then
    // the lowest id wins.
    auto s =
        db_.prepare(std::string(kAccountColumns) + "WHERE country_code || mobile = ?1 ORDER BY id LIMIT 1");
    s.bind(1, fullMobile);
    return oneAccount(s);
}

std::optional<Account> Store::accountById(std::int64_t id) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(std::string(kAccountColumns) + "WHERE id = ?1");
    s.bind(1, id);
    return oneAccount(s);
}

std::int64_t Store::addAccount(const Account& a) {
    std::lock_guard lock(mutex_);
    // A plain INSERT: a username or id that is already taken breaks a constraint, and run() throws
    // instead of overwriting the account.
    auto s = db_.prepare(
        "INSERT INTO accounts (id, username, password_hash, role, name, email, mobile, country_code, "
        "father_name, "
        "mother_name, class_id, student_id, device_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
        "?12, "
        "?13)");
    // A positive id is kept as given. Otherwise NULL is bound, which makes SQLite choose a number
    // for an INTEGER PRIMARY KEY; binding 0 would store the id 0.
    if (a.id > 0)
        s.bind(1, a.id);
    else
        s.bindNull(1);
    s.bind(2, a.username).bind(3, a.passwordHash).bind(4, a.role).bind(5, a.name).bind(6, a.email);
    s.bind(7, a.mobile).bind(8, a.countryCode).bind(9, a.fatherName).bind(10, a.motherName);
    s.bind(11, a.classId).bind(12, a.studentId).bind(13, a.deviceId);
    s.run();
    // Read while the mutex is still held, so no insert from another thread can come between and
    // change the answer.
    return db_.lastInsertId();
}

void Store::setPasswordHash(std::int64_t accountId, const std::string& hash) {
    std::lock_guard lock(mutex_);
    // An unknown account id matches no row and passes silently.
    auto s = db_.prepare("UPDATE accounts SET password_hash = ?1 WHERE id = ?2");
    s.bind(1, hash).bind(2, accountId).run();
}

std::int64_t Store::nextStudentId() {
    std::lock_guard lock(mutex_);
    // Student ids are drawn from one number range shared by accounts.student_id and children.id,
    // so the maximum is taken over both tables. With 40 in accounts and 57 in children the result
    // is 58.
    auto s = db_.prepare(
        "SELECT MAX(m) FROM (SELECT MAX(student_id) AS m FROM accounts UNION ALL SELECT MAX(id) FROM "
        "children)");
    // MAX over empty tables still returns one row, holding NULL; that becomes 0, so the first id
    // handed out is 1. The number is not reserved: a caller that must keep it unique holds a
    // Transaction from this call until its insert.
    std::int64_t highest = s.step() && !s.isNull(0) ? s.integer(0) : 0;
    return highest + 1;
}

std::optional<Child> Store::childByCode(const std::string& code) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(std::string(kChildColumns) + "WHERE student_code = ?1");
    s.bind(1, code);
    if (!s.step()) return std::nullopt;
    return readChild(s);
}

std::optional<Child> Store::childById(std::int64_t id) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(std::string(kChildColumns) + "WHERE id = ?1");
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return readChild(s);
}

std::vector<Child> Store::childrenOf(std::int64_t parentId) {
    std::lock_guard lock(mutex_);
    // Ordering by id gives a stable list; a parent without children gets an empty vector.
    auto s = db_.prepare(std::string(kChildColumns) + "WHERE parent_id = ?1 ORDER BY id");
    s.bind(1, parentId);
    std::vector<Child> out;
    while (s.step()) out.push_back(readChild(s));
    return out;
}

void Store::addChild(const Child& c) {
    std::lock_guard lock(mutex_);
    // The caller supplies the id, for example from nextStudentId(). A repeated id or student_code
    // makes run() throw.
    auto s = db_.prepare(
        "INSERT INTO children (id, parent_id, student_code, pin_hash, student_name, father_name, class_name, "
        "student_class, board, school_name, gender) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    s.bind(1, c.id).bind(2, c.parentId).bind(3, c.studentCode).bind(4, c.pinHash).bind(5, c.studentName);
    s.bind(6, c.fatherName).bind(7, c.className).bind(8, c.studentClass).bind(9, c.board);
    s.bind(10, c.schoolName).bind(11, c.gender);
    s.run();
}

std::optional<SchoolClass> Store::classByName(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare("SELECT id, name FROM classes WHERE name = ?1");
    s.bind(1, name);
    if (!s.step()) return std::nullopt;
    return SchoolClass{s.integer(0), s.text(1)};
}

std::optional<SchoolClass> Store::classById(std::int64_t id) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare("SELECT id, name FROM classes WHERE id = ?1");
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    return SchoolClass{s.integer(0), s.text(1)};
}

void Store::putClass(const SchoolClass& c) {
    std::lock_guard lock(mutex_);
    // Putting the same id again updates the name, so a repeated call adds no row. Only an id
    // conflict is handled: a name already used by another id breaks the UNIQUE rule and throws.
    auto s = db_.prepare(
        "INSERT INTO classes (id, name) VALUES (?1, ?2) ON CONFLICT(id) DO UPDATE SET name = excluded.name");
    s.bind(1, c.id).bind(2, c.name).run();
}

std::vector<Subject> Store::subjectsOf(std::int64_t classId) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare("SELECT id, class_id, name, img_path FROM subjects WHERE class_id = ?1 ORDER BY id");
    s.bind(1, classId);
    std::vector<Subject> out;
    while (s.step()) out.push_back(Subject{s.integer(0), s.integer(1), s.text(2), s.text(3)});
    return out;
}

void Store::putSubject(const Subject& v) {
    std::lock_guard lock(mutex_);
    // The upsert changes the existing row in place, so putting the same subject twice leaves one
    // row with the latest values.
    auto s = db_.prepare(
        "INSERT INTO subjects (id, class_id, name, img_path) VALUES (?1, ?2, ?3, ?4) ON CONFLICT(id) DO "
        "UPDATE "
        "SET class_id = excluded.class_id, name = excluded.name, img_path = excluded.img_path");
    s.bind(1, v.id).bind(2, v.classId).bind(3, v.name).bind(4, v.imgPath).run();
}

std::vector<Chapter> Store::chaptersOf(std::int64_t subjectId) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(
        "SELECT id, subject_id, name, img_path, bundle FROM chapters WHERE subject_id = ?1 ORDER BY id");
    s.bind(1, subjectId);
    std::vector<Chapter> out;
    while (s.step()) out.push_back(Chapter{s.integer(0), s.integer(1), s.text(2), s.text(3), s.text(4)});
    return out;
}

std::optional<Chapter> Store::chapterById(std::int64_t id) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare("SELECT id, subject_id, name, img_path, bundle FROM chapters WHERE id = ?1");
    s.bind(1, id);
    if (!s.step()) return std::nullopt;
    // The struct is filled by position, so the SELECT list must follow the field order of Chapter;
    // chaptersOf() relies on the same order.
    return Chapter{s.integer(0), s.integer(1), s.text(2), s.text(3), s.text(4)};
}

void Store::putChapter(const Chapter& c) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(
        "INSERT INTO chapters (id, subject_id, name, img_path, bundle) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(id) DO UPDATE SET subject_id = excluded.subject_id, name = excluded.name, "
        "img_path = excluded.img_path, bundle = excluded.bundle");
    s.bind(1, c.id).bind(2, c.subjectId).bind(3, c.name).bind(4, c.imgPath).bind(5, c.bundle).run();
}

std::optional<BundleRecord> Store::bundleRecord(const std::string& name) {
    std::lock_guard lock(mutex_);
    // The columns are listed in the field order of BundleRecord. All eight are strings, so a
    // swapped pair would compile and silently mix up paths and keys.
    auto s = db_.prepare(
        "SELECT name, bundle_path, enc_key, scene_name, ios_bundle_path, ios_key, web_path, web_key "
        "FROM bundle_records WHERE name = ?1");
    s.bind(1, name);
    if (!s.step()) return std::nullopt;
    return BundleRecord{s.text(0), s.text(1), s.text(2), s.text(3),
                        s.text(4), s.text(5), s.text(6), s.text(7)};
}

void Store::putBundleRecord(const BundleRecord& r) {
    std::lock_guard lock(mutex_);
    // Here the name is the key: a record put under an existing name overwrites its other seven
    // columns.
    auto s = db_.prepare(
        "INSERT INTO bundle_records (name, bundle_path, enc_key, scene_name, ios_bundle_path, ios_key, "
        "web_path, "
        "web_key) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT(name) DO UPDATE SET "
        "bundle_path = excluded.bundle_path, enc_key = excluded.enc_key, scene_name = excluded.scene_name, "
        "ios_bundle_path = excluded.ios_bundle_path, ios_key = excluded.ios_key, web_path = "
        "excluded.web_path, "
        "web_key = excluded.web_key");
    s.bind(1, r.name).bind(2, r.bundlePath).bind(3, r.encKey).bind(4, r.sceneName).bind(5, r.iosBundlePath);
    s.bind(6, r.iosKey).bind(7, r.webPath).bind(8, r.webKey).run();
}

std::vector<Country> Store::countries() {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare("SELECT id, name, sort_name, phone_code, flag FROM countries ORDER BY id");
    std::vector<Country> out;
    while (s.step()) out.push_back(Country{s.integer(0), s.text(1), s.text(2), s.integer(3), s.text(4)});
    return out;
}

void Store::putCountry(const Country& c) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(
        "INSERT INTO countries (id, name, sort_name, phone_code, flag) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(id) DO UPDATE SET name = excluded.name, sort_name = excluded.sort_name, "
        "phone_code = excluded.phone_code, flag = excluded.flag");
    s.bind(1, c.id).bind(2, c.name).bind(3, c.sortName).bind(4, c.phoneCode).bind(5, c.flag).run();
}

void Store::addToken(const std::string& token, const TokenOwner& owner, std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(
        "INSERT OR REPLACE INTO tokens (token_hash, kind, owner_id, expires_at) VALUES (?1, ?2, ?3, ?4)");
    // Only the hash is stored, and tokenOwner() hashes what it is given in the same way to find
    // the row. The token itself therefore cannot be read back from the database.
    s.bind(1, engine::crypto::sha256Hex(token))
        .bind(2, owner.kind)
        .bind(3, owner.ownerId)
        .bind(4, expiresAt)
        .run();
}

std::optional<TokenOwner> Store::tokenOwner(const std::string& token, std::int64_t now) {
    // An empty token never names an owner, so it is turned away before the lock and the lookup.
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    // The comparison is strict: a token with expires_at 1000 is accepted at 999 and refused at
    // 1000. The caller's now must use the same clock and unit as the expiresAt given to
    // addToken().
    auto s = db_.prepare("SELECT kind, owner_id FROM tokens WHERE token_hash = ?1 AND expires_at > ?2");
    s.bind(1, engine::crypto::sha256Hex(token)).bind(2, now);
    if (!s.step()) return std::nullopt;
    return TokenOwner{s.text(0), s.integer(1)};
}

void Store::expireTokens() {
    std::lock_guard lock(mutex_);
    // Zero fails the expires_at > now test for any current time, so every token stops working
    // while its row stays in the table.
    db_.prepare("UPDATE tokens SET expires_at = 0").run();
}

void Store::putOtp(const std::string& target, const std::string& purpose, const std::string& code,
                   std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    // REPLACE deletes the old row and inserts a new one. That resets verified to 0 and gives the
    // row a new highest rowid, which latestOtp() sorts by.
    auto s = db_.prepare(
        "INSERT OR REPLACE INTO otps (target, purpose, code, verified, expires_at) VALUES (?1, ?2, ?3, 0, "
        "?4)");
    s.bind(1, target).bind(2, purpose).bind(3, code).bind(4, expiresAt).run();
    // The misses belonged to the replaced code; without this the new code would start with some of
    // its tries already used.
    otpMisses_.erase({target, purpose});
}

// Takes no lock itself: the caller must hold mutex_, as verifyOtp() and consumeOtp() do.
void Store::otpMissed(const std::string& target, const std::string& purpose) {
    // A missing entry starts at 0. With a limit of 5, misses one to four return on the next line;
    // the fifth removes the counter and deletes the code.
    int& misses = otpMisses_[{target, purpose}];
    if (++misses < kOtpTries) return;
    otpMisses_.erase({target, purpose});
    db_.prepare("DELETE FROM otps WHERE target = ?1 AND purpose = ?2").bind(1, target).bind(2, purpose).run();
}

bool Store::verifyOtp(const std::string& target, const std::string& code, std::int64_t now) {
    std::lock_guard lock(mutex_);
    // No purpose is given here, so one call can verify codes for several purposes if they are
    // equal. The row stays, for otpVerified() to check and consumeOtp() to use up later.
    auto s = db_.prepare("UPDATE otps SET verified = 1 WHERE target = ?1 AND code = ?2 AND expires_at > ?3");
    s.bind(1, target).bind(2, code).bind(3, now).run();
    if (db_.changes() > 0) return true;
    // The purposes are collected before any miss is counted, because otpMissed() may delete rows
    // from the table this query is still reading.
    std::vector<std::string> purposes;
    auto live = db_.prepare("SELECT purpose FROM otps WHERE target = ?1 AND expires_at > ?2");
    live.bind(1, target).bind(2, now);
    while (live.step()) purposes.push_back(live.text(0));
    for (const std::string& purpose : purposes) otpMissed(target, purpose);
    return false;
}

bool Store::otpVerified(const std::string& target, const std::string& purpose, std::int64_t now) {
    std::lock_guard lock(mutex_);
    // A pure check that uses nothing up: it stays true until the code expires, is replaced, or is
    // deleted.
    auto s = db_.prepare(
        "SELECT 1 FROM otps WHERE target = ?1 AND purpose = ?2 AND verified = 1 AND expires_at > ?3");
    s.bind(1, target).bind(2, purpose).bind(3, now);
    return s.step();
}

bool Store::consumeOtp(const std::string& target, const std::string& purpose, const std::string& code,
                       std::int64_t now) {
    std::lock_guard lock(mutex_);
    // Checking and using up the code are one DELETE, so of two requests with the same code only
    // one sees a changed row. The verified flag plays no part here.
    auto s =
        db_.prepare("DELETE FROM otps WHERE target = ?1 AND purpose = ?2 AND code = ?3 AND expires_at > ?4");
    s.bind(1, target).bind(2, purpose).bind(3, code).bind(4, now).run();
    if (db_.changes() > 0) {
        otpMisses_.erase({target, purpose});
        return true;
    }
    // A miss is counted only against a live code. An expired or absent one has nothing to void,
    // and counting it would leave entries in the map for targets without a code.
    auto live = db_.prepare("SELECT 1 FROM otps WHERE target = ?1 AND purpose = ?2 AND expires_at > ?3");
    live.bind(1, target).bind(2, purpose).bind(3, now);
    if (live.step()) otpMissed(target, purpose);
    return false;
}

bool Store::takePinTry(std::int64_t childId) {
    std::lock_guard lock(mutex_);
    // Creates an entry with zero counts for a child not seen before.
    PinTries& t = pinTries_[childId];
    const auto now = std::chrono::steady_clock::now();
    // Five wrong tries mean a lock. Until lockedUntil each try is refused; after it the counts
    // start over from zero. The steady clock keeps a change of the system time from shortening or
    // stretching the lock.
    if (t.wrong >= kPinTries) {
        if (now < t.lockedUntil) return false;
        t = PinTries{};
    }
    // Counts tries whose result is still pending. If five requests arrive together, all five are
    // taken and a sixth is refused before any PIN has been compared. Each true result must be
    // followed by pinChecked(), or the slot stays taken.
    if (t.taken >= kPinTries) return false;
    ++t.taken;
    return true;
}

void Store::pinChecked(std::int64_t childId, bool right, std::chrono::seconds lockFor) {
    std::lock_guard lock(mutex_);
    if (right) {
        // A right PIN drops the whole entry, so earlier wrong tries no longer count.
        pinTries_.erase(childId);
        return;
    }
    PinTries& t = pinTries_[childId];
    // Once the limit is reached, a late wrong result leaves lockedUntil alone, so it cannot
    // lengthen the lock.
    if (t.wrong >= kPinTries) return;
    // The lock runs from the fifth wrong result, not from the first: with lockFor at 60 seconds,
    // tries are accepted again 60 seconds after that fifth one.
    if (++t.wrong >= kPinTries) t.lockedUntil = std::chrono::steady_clock::now() + lockFor;
}

void Store::dropOtp(const std::string& target, const std::string& purpose) {
    std::lock_guard lock(mutex_);
    db_.prepare("DELETE FROM otps WHERE target = ?1 AND purpose = ?2").bind(1, target).bind(2, purpose).run();
    // The counter goes with the code, so a later code for the same pair starts from zero.
    otpMisses_.erase({target, purpose});
}

std::optional<std::string> Store::latestOtp(const std::string& target) {
    std::lock_guard lock(mutex_);
    // The newest row has the highest rowid, since putOtp() inserts afresh even when it replaces.
    // Purpose and expiry are not looked at.
    auto s = db_.prepare("SELECT code FROM otps WHERE target = ?1 ORDER BY rowid DESC LIMIT 1");
    s.bind(1, target);
    if (!s.step()) return std::nullopt;
    return s.text(0);
}

std::int64_t Store::addResult(const std::string& route, const GameResult& r, std::int64_t postedAt) {
    std::lock_guard lock(mutex_);
    auto s = db_.prepare(
        "INSERT INTO results (route, student_id, game_id, won, time_taken, chapter_name, posted_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    s.bind(1, route).bind(2, r.studentId).bind(3, r.gameId).bind(4, r.won ? 1 : 0).bind(5, r.timeTaken);
    s.bind(6, r.chapterName).bind(7, postedAt).run();
    return db_.lastInsertId();
}

std::vector<GameResult> Store::results(const std::string& route, std::int64_t studentId,
                                       const std::string& chapterName) {
    std::lock_guard lock(mutex_);
    // student_id comes last to match the field order of GameResult, which differs from the
    // table's. Sorting by id returns results in the order they were added.
    auto s = db_.prepare(
        "SELECT game_id, won, time_taken, chapter_name, student_id FROM results "
        "WHERE route = ?1 AND student_id = ?2 AND chapter_name = ?3 ORDER BY id");
    s.bind(1, route).bind(2, studentId).bind(3, chapterName);
    std::vector<GameResult> out;
    while (s.step())
        out.push_back(GameResult{s.text(0), s.integer(1) != 0, s.integer(2), s.text(3), s.integer(4)});
    return out;
}

std::map<std::string, std::int64_t> Store::tableCounts() {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::int64_t> out;
    for (const char* table : kTables) {
        // Table names come from the fixed list above, never from outside.
        auto s = db_.prepare(std::string("SELECT COUNT(*) FROM ") + table);
        out[table] = s.step() ? s.integer(0) : 0;
    }
    return out;
}

// The lock is taken before BEGIN and kept for the object's lifetime, so no other thread's
// statements slip into the transaction. The mutex is recursive, so the owning thread can still
// call Store methods. SQLite refuses a BEGIN inside another, so a second Transaction on the same
// Store throws.
Transaction::Transaction(Store& store) : store_(store), lock_(store.mutex_) {
    store_.db_.exec("BEGIN");
}

// The rollback runs while lock_ is still held, as members are destroyed after this body. An
// exception must not leave a destructor, hence the catch. Only database changes are undone; the
// try counts in memory keep their values.
Transaction::~Transaction() {
    if (done_) return;
    try {
        store_.db_.exec("ROLLBACK");
    } catch (...) {
        // Nothing more to undo: the connection already dropped the transaction.
    }
}

void Transaction::commit() {
    store_.db_.exec("COMMIT");
    // Set only after COMMIT succeeded: if it throws, done_ stays false and the destructor rolls
    // back.
    done_ = true;
}

}  // namespace standin
