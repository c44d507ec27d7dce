/*
 * Fills a Store from the JSON files of one folder within one transaction. seedStore parses all
 * files before it writes anything, then hands the rows to a Seeder kind by kind, so a student may
 * name a class from a later file. The Seeder reports a bad row by throwing; seedStore turns that
 * into an error text headed by the file name and returns without committing. Accounts and children
 * already stored are left as they are, while countries, classes, subjects, chapters and bundle
 * records are put again on each run.
 */
#include "standin/seed.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/crypto/hash.h"
#include "engine/log/log.h"

namespace standin {

namespace {

using nlohmann::json;

// Absent and null both read as empty text, but a wrong kind throws, so a slip in a seed file stops
// the run instead of storing a blank.
std::string text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not text");
    return it->get<std::string>();
}

// Null counts as absent here too. 3.0 is refused, because the parser keeps it as a floating-point
// number.
std::int64_t number(const json& j, const char* key, std::int64_t fallback = 0) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    return it->get<std::int64_t>();
}

std::int64_t requiredId(const json& j) {
    // The fallback of -1 makes a missing id fail the same test as a zero or negative one.
    std::int64_t id = number(j, "id", -1);
    if (id <= 0) throw std::runtime_error("a row without a positive \"id\"");
    return id;
}

// The result refers into j or to the shared empty array, so it must not be kept longer than j.
// Unlike in text(), an explicit null is not taken as absent: it throws.
const json& list(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    return *it;
}

// Holds references to the store and the options, so both must outlive it. It remembers nothing
// between rows; whether something exists already is asked of the store.
class Seeder {
  public:
    Seeder(Store& store, const SeedOptions& options) : store_(store), options_(options) {}

    // One kind of member from one file; kinds run in dependency order over all files.
    void member(const json& root, const std::string& kind) {
        if (!root.contains(kind)) return;
        for (const json& row : list(root, kind.c_str())) {
            if (kind == "countries")
                country(row);
            else if (kind == "classes")
                schoolClass(row);
            else if (kind == "bundles")
                bundle(row);
            else if (kind == "students")
                student(row);
            else if (kind == "parents")
                parent(row);
        }
    }

  private:
    // A count of zero or less leaves the cost to hashPassword's default. An empty hash means
    // failure and stops the run, so no login is stored without one.
    std::string hash(const std::string& secret) {
        std::string h = options_.passwordIterations > 0
                            ? engine::crypto::hashPassword(secret, options_.passwordIterations)
                            : engine::crypto::hashPassword(secret);
        if (h.empty()) throw std::runtime_error("cannot hash a password");
        return h;
    }

    void country(const json& c) {
        store_.putCountry(Country{requiredId(c), text(c, "name"), text(c, "sortName"), number(c, "phoneCode"),
                                  text(c, "flag")});
    }

    void schoolClass(const json& c) {
        SchoolClass sc{requiredId(c), text(c, "name")};
        if (sc.name.empty()) throw std::runtime_error("a class without a \"name\"");
        store_.putClass(sc);
        // The nesting in the file becomes ids in separate rows: chapter 7 inside subject 3 of
        // class 2 is stored with subject id 3, and subject 3 with class id 2. Each owner is put
        // before the rows that refer to it.
        for (const json& s : list(c, "subjects")) {
            Subject subject{requiredId(s), sc.id, text(s, "name"), text(s, "imgPath")};
            store_.putSubject(subject);
            for (const json& ch : list(s, "chapters"))
                store_.putChapter(Chapter{requiredId(ch), subject.id, text(ch, "name"), text(ch, "imgPath"),
                                          text(ch, "bundle")});
        }
    }

    void bundle(const json& b) {
        // The values are matched to fields by position and all are text, so a swapped pair would
        // still compile; keep the order of BundleRecord. Only the name is required.
        BundleRecord r{text(b, "name"),      text(b, "bundlePath"),    text(b, "encKey"),
                       text(b, "sceneName"), text(b, "iosBundlePath"), text(b, "iosKey"),
                       text(b, "webPath"),   text(b, "webKey")};
        if (r.name.empty()) throw std::runtime_error("a bundle without a \"name\"");
        store_.putBundleRecord(r);
    }

    // No class name gives 0, but a name the store does not know is an error. This is why "classes"
    // must come before "students" in kKinds.
    std::int64_t classIdOf(const json& j) {
        std::string name = text(j, "className");
        if (name.empty()) return 0;
        auto c = store_.classByName(name);
        if (!c) throw std::runtime_error("unknown class \"" + name + "\"");
        return c->id;
    }

    // Reads what student and parent rows have in common. The caller still has to set the password
    // hash and, for a student, the class and student id.
    Account account(const json& j, const char* role) {
        Account a;
        a.id = number(j, "id", 0);
        a.username = text(j, "username");
        if (a.username.empty()) throw std::runtime_error("an account without a \"username\"");
        a.role = role;
        a.name = text(j, "name");
        a.email = text(j, "email");
        a.mobile = text(j, "mobile");
        a.countryCode = text(j, "countryCode");
        a.fatherName = text(j, "fatherName");
        a.motherName = text(j, "motherName");
        a.deviceId = text(j, "deviceId");
        return a;
    }

    void student(const json& j) {
        Account a = account(j, "student");
        a.classId = classIdOf(j);
        a.studentId = number(j, "studentId", 0);
        // A known user name ends the row here, so seeding again leaves the account alone and skips
        // the hashing. The class name was already looked up, so an unknown one is reported even
        // for such a row.
        if (store_.accountByUsername(a.username)) return;
        if (store_.childByCode(a.username))
            throw std::runtime_error("\"" + a.username + "\" is a student code");
        if (a.studentId <= 0) a.studentId = store_.nextStudentId();
        a.passwordHash = hash(text(j, "password"));
        store_.addAccount(a);
    }

    void parent(const json& j) {
        Account a = account(j, "parent");
        // parentLogin looks a user name up as a student code first, so a parent whose name is also
        // a code would always land in the PIN step.
        if (store_.childByCode(a.username))
            throw std::runtime_error("\"" + a.username + "\" is a student code");
        std::int64_t parentId;
        // A known parent keeps its stored password and details, but its children are still gone
        // through, so a child added to the seed file later is picked up on the next run.
        if (auto existing = store_.accountByUsername(a.username)) {
            if (existing->role != "parent")
                throw std::runtime_error("\"" + a.username + "\" is not a parent");
            parentId = existing->id;
        } else {
            a.passwordHash = hash(text(j, "password"));
            parentId = store_.addAccount(a);
        }
        for (const json& c : list(j, "children")) child(c, parentId);
    }

    void child(const json& j, std::int64_t parentId) {
        Child c;
        c.id = requiredId(j);
        c.parentId = parentId;
        c.studentCode = text(j, "studentCode");
        if (c.studentCode.empty()) throw std::runtime_error("a child without a \"studentCode\"");
        // Children are told apart by their code: a known one is skipped even when the file now
        // gives it a new PIN or lists it under another parent.
        if (store_.childByCode(c.studentCode)) return;
        // The reverse of the check in student() and parent(): whichever row comes second is
        // refused.
        if (store_.accountByUsername(c.studentCode))
            throw std::runtime_error("student code \"" + c.studentCode + "\" is also a user name");
        c.pinHash = hash(text(j, "pin"));
        c.studentName = text(j, "studentName");
        c.fatherName = text(j, "fatherName");
        // Kept as plain text and not looked up among the classes, unlike a student account's
        // className, so any name is accepted.
        c.className = text(j, "className");
        c.studentClass = number(j, "studentClass");
        c.board = text(j, "board");
        c.schoolName = text(j, "schoolName");
        c.gender = text(j, "gender");
        store_.addChild(c);
    }

    Store& store_;
    const SeedOptions& options_;
};

}  // namespace

bool seedStore(Store& store, const std::string& dir, const SeedOptions& options, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "seed folder " + dir + " does not exist";
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes the order of rows, and with it which of two
    // rows with the same user name or code is kept.
    std::sort(files.begin(), files.end());

    // Both the accepted member names and the order in which they are stored. A new kind needs an
    // entry here and a branch in Seeder::member, which ignores a kind it has no branch for.
    static const char* const kKinds[] = {"countries", "classes", "bundles", "students", "parents"};
    std::vector<std::pair<std::string, json>> roots;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        json root = json::parse(buffer.str(), nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            error = path.filename().string() + ": not a JSON object";
            return false;
        }
        // A misspelt member such as "student" only brings a warning, and the rest of the file
        // still counts; "comment" is passed over silently.
        for (const auto& item : root.items())
            if (std::find(std::begin(kKinds), std::end(kKinds), item.key()) == std::end(kKinds) &&
                item.key() != "comment")
                engine::log::warning("stand-in seed: " + path.filename().string() + ": unknown member \"" +
                                     item.key() + "\" ignored");
        roots.emplace_back(path.filename().string(), std::move(root));
    }

    // Spans all kinds and files, so a bad row in the last file returns before anything has been
    // committed.
    Transaction transaction(store);
    Seeder seeder(store, options);
    // Kinds form the outer loop: with students in a.json and their classes in b.json, the classes
    // of b.json are still stored first.
    for (const char* kind : kKinds) {
        for (const auto& [name, root] : roots) {
            try {
                seeder.member(root, kind);
            } catch (const std::exception& e) {
                error = name + ": " + e.what();
                return false;
            }
        }
    }
    transaction.commit();
    return true;
}

}  // namespace standin
