/*
 * Keeps named secrets as sealed text in a map and, given a folder, mirrors that map to a file.
 * Loading takes in the key and the sealed entries without opening them; a value is sealed in set()
 * and opened in get(). Both set() and remove() change a copy of the map, write it out and only
 * then adopt it. A store with a folder and no usable key makes one when set() first needs it. The
 * process-wide store is reached through credentials().
 */
#include "engine/store/credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/crypto/crypto.h"
#include "engine/log/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kKeyBytes = 32;

std::optional<std::vector<uint8_t>> readSmallFile(const fs::path& path, size_t maxBytes) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

// The sealed text carries its key name, so a value moved under another name does not open.
std::vector<uint8_t> plainOf(std::string_view key, std::string_view value) {
    // "Password" with "abc" gives 8 + 1 + 3 = 12 bytes; the zero byte marks where the name ends,
    // so get() can check the name and cut the value off behind it.
    std::vector<uint8_t> plain(key.begin(), key.end());
    plain.push_back(0);
    plain.insert(plain.end(), value.begin(), value.end());
    return plain;
}

}  // namespace

bool writePrivateFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::path tmp = path;
    tmp += ".tmp";
    ::unlink(tmp.c_str());
    // O_EXCL makes the open fail if the name already exists, so the bytes go into a file made by
    // this call.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    size_t done = 0;
    // The umask may have taken bits from the mode given to open(); this sets the mode exactly.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // write() may be interrupted or take fewer bytes than asked: if it takes 60 of 100, the
        // next turn writes the remaining 40.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        if (n > 0) done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close() stands first in the expression so that the descriptor is released even after an
    // earlier step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

CredentialStore::CredentialStore() : key_(crypto::randomBytes(kKeyBytes)) {}

CredentialStore::CredentialStore(fs::path dataDir) : dir_(std::move(dataDir)) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) log::error("Cannot make the credential folder " + dir_.string() + ": " + ec.message());
    loadKey();
    loadFile();
}

void CredentialStore::loadKey() {
    fs::path path = keyPath();
    std::error_code ec;
    auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return;  // made on the first set()
    auto others = fs::perms::group_all | fs::perms::others_all;
    if ((st.permissions() & others) != fs::perms::none) {
        log::warning("The credential key file " + path.string() +
                     " could be read by other users; it is now readable by its owner only");
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        if (ec) log::error("Cannot tighten the credential key file: " + ec.message());
    }
    auto bytes = readSmallFile(path, kKeyBytes);
    if (!bytes || bytes->size() != kKeyBytes) {
        log::error(
            "The credential key file " + path.string() +
            " is damaged; values stored under it cannot be read and the next value stored replaces it");
        // key_ stays empty, so get() fails for each stored entry until ensureKey() makes a new
        // key.
        return;
    }
    key_ = std::move(*bytes);
}

// Entries are taken as they stand; one that was altered or sealed under another key shows up only
// in get().
void CredentialStore::loadFile() {
    fs::path path = filePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    auto bytes = readSmallFile(path, size_t{1} << 20);
    auto j = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    if (!bytes || j.is_discarded() || !j.is_object() || !j.contains("entries") || !j["entries"].is_object()) {
        log::error("The credential file " + path.string() + " is damaged; it is read as empty");
        return;
    }
    for (auto& [name, value] : j["entries"].items()) {
        if (!value.is_string()) {
            log::error("The credential file " + path.string() + " has a damaged entry \"" + name + "\"");
            // The entry is left out of sealed_, so the next successful write drops it from the
            // file too.
            continue;
        }
        sealed_[name] = value.get<std::string>();
    }
}

bool CredentialStore::ensureKey() {
    if (key_.size() == kKeyBytes) return true;
    auto fresh = crypto::randomBytes(kKeyBytes);
    if (fresh.size() != kKeyBytes) {
        log::error("Cannot make a credential key: no random bytes");
        return false;
    }
    // The key goes to disk before it is adopted, so no entry is sealed under a key that could not
    // be saved.
    if (persistent() && !writePrivateFile(keyPath(), fresh)) {
        log::error("Cannot write the credential key file " + keyPath().string() + ": " +
                   std::strerror(errno));
        return false;
    }
    if (!sealed_.empty()) log::warning("Stored credentials made under the old key are dropped");
    sealed_.clear();
    key_ = std::move(fresh);
    return true;
}

bool CredentialStore::writeFile(const std::map<std::string, std::string, std::less<>>& entries) const {
    // With no folder there is nothing to write, and true lets set() and remove() go on in memory.
    if (!persistent()) return true;
    nlohmann::ordered_json j;
    j["entries"] = nlohmann::ordered_json::object();
    for (auto& [name, sealed] : entries) j["entries"][name] = sealed;
    std::string text = j.dump(2) + "\n";
    if (!writePrivateFile(filePath(), std::vector<uint8_t>(text.begin(), text.end()))) {
        log::error("Cannot write the credential file " + filePath().string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool CredentialStore::has(std::string_view key) const {
    return sealed_.find(key) != sealed_.end();
}

std::optional<std::string> CredentialStore::get(std::string_view key) const {
    auto it = sealed_.find(key);
    if (it == sealed_.end()) return std::nullopt;
    auto fail = [&] {
        log::error("The stored credential \"" + std::string(key) +
                   "\" cannot be read: it was changed or its key lost");
        return std::nullopt;
    };
    if (key_.size() != kKeyBytes) return fail();
    auto sealed = crypto::base64Decode(it->second);
    if (!sealed || sealed->empty()) return fail();
    auto plain = crypto::aesGcmOpen(key_, *sealed);
    // The length test comes first, as the comparison and the index need key.size() + 1 bytes. For
    // "Password" the first 8 bytes must match, byte 8 must be 0 and the value starts at byte 9; a
    // text of just 9 bytes holds an empty value.
    if (!plain || plain->size() < key.size() + 1 || !std::equal(key.begin(), key.end(), plain->begin()) ||
        (*plain)[key.size()] != 0)
        return fail();
    return std::string(plain->begin() + static_cast<std::ptrdiff_t>(key.size()) + 1, plain->end());
}

bool CredentialStore::set(std::string_view key, std::string_view value) {
    if (key.empty()) {
        log::error("A credential needs a name");
        return false;
    }
    // Must come before the copy of sealed_ below, because making a new key empties the map.
    if (!ensureKey()) return false;
    auto sealed = crypto::aesGcmSeal(key_, plainOf(key, value));
    if (sealed.empty()) {
        log::error("Cannot seal the credential \"" + std::string(key) + "\"");
        return false;
    }
    auto next = sealed_;
    next[std::string(key)] = crypto::base64Encode(sealed);
    if (!writeFile(next)) return false;
    sealed_ = std::move(next);
    return true;
}

bool CredentialStore::remove(std::string_view key) {
    auto it = sealed_.find(key);
    if (it == sealed_.end()) return false;
    auto next = sealed_;
    // Erases by key and not by `it`, which points into sealed_ and not into the copy.
    next.erase(std::string(key));
    if (!writeFile(next)) return false;
    sealed_ = std::move(next);
    return true;
}

namespace {
std::unique_ptr<CredentialStore>& current() {
    static std::unique_ptr<CredentialStore> instance = std::make_unique<CredentialStore>();
    return instance;
}
}  // namespace

// The reference ends when setCredentials() installs another store, which destroys the old one.
CredentialStore& credentials() {
    return *current();
}

void setCredentials(std::unique_ptr<CredentialStore> store) {
    current() = store ? std::move(store) : std::make_unique<CredentialStore>();
}

}  // namespace engine
