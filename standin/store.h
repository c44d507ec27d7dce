#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "standin/sqlite.h"

namespace standin {

struct Account {
    std::int64_t id = 0;  // the registration id
    std::string username;
    std::string passwordHash;
    std::string role;  // "student" or "parent"
    std::string name;
    std::string email;
    std::string mobile;
    std::string countryCode;  // dialling code, digits only
    std::string fatherName;
    std::string motherName;
    std::int64_t classId = 0;
    std::int64_t studentId = 0;
    std::string deviceId;
};

struct Child {
    std::int64_t id = 0;  // the student id results are kept under
    std::int64_t parentId = 0;
    std::string studentCode;
    std::string pinHash;
    std::string studentName;
    std::string fatherName;
    std::string className;
    std::int64_t studentClass = 0;
    std::string board;
    std::string schoolName;
    std::string gender;
};

struct SchoolClass {
    std::int64_t id = 0;
    std::string name;
};

struct Subject {
    std::int64_t id = 0;
    std::int64_t classId = 0;
    std::string name;
    std::string imgPath;
};

struct Chapter {
    std::int64_t id = 0;
    std::int64_t subjectId = 0;
    std::string name;
    std::string imgPath;
    std::string bundle;  // the chapter key that names its bundle
};

struct BundleRecord {
    std::string name;
    std::string bundlePath;
    std::string encKey;
    std::string sceneName;
    std::string iosBundlePath;
    std::string iosKey;
    std::string webPath;
    std::string webKey;
};

struct Country {
    std::int64_t id = 0;
    std::string name;
    std::string sortName;
    std::int64_t phoneCode = 0;
    std::string flag;
};

struct GameResult {
    std::string gameId;
    bool won = false;
    std::int64_t timeTaken = 0;
    std::string chapterName;
    std::int64_t studentId = 0;
};

// Who a token was issued to.
struct TokenOwner {
    std::string kind;  // "access" (student login), "results" (PIN step), "parent"
    std::int64_t ownerId = 0;
};

// The stand-in's SQLite data. One connection, one lock: the server's worker threads take turns.
// Tokens are kept as their SHA-256 only.
class Store {
  public:
    void open(const std::string& path);
    void close();

    std::optional<Account> accountByUsername(const std::string& username);
    std::optional<Account> accountByFullMobile(const std::string& fullMobile);
    std::optional<Account> accountById(std::int64_t id);
    // Inserts and returns the new registration id.
    std::int64_t addAccount(const Account& account);
    void setPasswordHash(std::int64_t accountId, const std::string& hash);
    std::int64_t nextStudentId();

    std::optional<Child> childByCode(const std::string& code);
    std::optional<Child> childById(std::int64_t id);
    std::vector<Child> childrenOf(std::int64_t parentId);
    void addChild(const Child& child);

    std::optional<SchoolClass> classByName(const std::string& name);
    std::optional<SchoolClass> classById(std::int64_t id);
    void putClass(const SchoolClass& c);
    std::vector<Subject> subjectsOf(std::int64_t classId);
    void putSubject(const Subject& s);
    std::vector<Chapter> chaptersOf(std::int64_t subjectId);
    std::optional<Chapter> chapterById(std::int64_t id);
    void putChapter(const Chapter& c);
    std::optional<BundleRecord> bundleRecord(const std::string& name);
    void putBundleRecord(const BundleRecord& r);
    std::vector<Country> countries();
    void putCountry(const Country& c);

    void addToken(const std::string& token, const TokenOwner& owner, std::int64_t expiresAt);
    std::optional<TokenOwner> tokenOwner(const std::string& token, std::int64_t now);
    void expireTokens();

    // One live code per target and purpose; a new one replaces the old.
    void putOtp(const std::string& target, const std::string& purpose, const std::string& code,
                std::int64_t expiresAt);
    // A code is void after this many wrong tries: guessing one of a million takes its chance only.
    static constexpr int kOtpTries = 5;
    // Marks every live code of the target equal to `code` as verified; false when none matched (a
    // wrong try for each live code of the target).
    bool verifyOtp(const std::string& target, const std::string& code, std::int64_t now);
    bool otpVerified(const std::string& target, const std::string& purpose, std::int64_t now);
    // True, and the code is used up, when a live code of that purpose equals `code`; otherwise a
    // wrong try of that code.
    bool consumeOtp(const std::string& target, const std::string& purpose, const std::string& code,
                    std::int64_t now);
    void dropOtp(const std::string& target, const std::string& purpose);
    std::optional<std::string> latestOtp(const std::string& target);

    // PIN tries of a child: five wrong ones in a row refuse the PIN step for `lockFor`. A try is
    // taken before the PIN is checked, so tries sent at once count as well. False: refused.
    static constexpr int kPinTries = 5;
    bool takePinTry(std::int64_t childId);
    void pinChecked(std::int64_t childId, bool right, std::chrono::seconds lockFor);

    std::int64_t addResult(const std::string& route, const GameResult& result, std::int64_t postedAt);
    std::vector<GameResult> results(const std::string& route, std::int64_t studentId,
                                    const std::string& chapterName);

    // Row count of every table, for checks that seeding adds nothing twice.
    std::map<std::string, std::int64_t> tableCounts();

  private:
    friend class Transaction;
    // Counts a wrong try of a live code of the target and purpose; voids the code at the limit.
    void otpMissed(const std::string& target, const std::string& purpose);

    struct PinTries {
        int taken = 0;  // in flight or wrong
        int wrong = 0;
        std::chrono::steady_clock::time_point lockedUntil;
    };

    std::recursive_mutex mutex_;
    Database db_;
    // Kept in memory: a restart of the server forgets them, as it forgets nothing else an
    // attacker could use.
    std::map<std::pair<std::string, std::string>, int> otpMisses_;
    std::map<std::int64_t, PinTries> pinTries_;
};

// Holds the store for its lifetime; rolled back unless committed.
class Transaction {
  public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Store& store_;
    std::unique_lock<std::recursive_mutex> lock_;
    bool done_ = false;
};

}  // namespace standin
