#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Short secrets ("UserName", "Password") kept apart from the preferences. Each value is sealed
// with AES-256-GCM under a per-install key that lives in its own file, readable by the user only;
// all values share one file in the data folder, rewritten atomically on every change. Neither
// values nor the key are ever logged. Main thread only.
class CredentialStore {
  public:
    // Memory only: values are sealed under a key that dies with the instance.
    CredentialStore();
    // Values of the files in `dataDir` (created if missing). A damaged file is logged and read as
    // empty; a key file others can read is logged and tightened to the user alone.
    explicit CredentialStore(std::filesystem::path dataDir);

    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    bool has(std::string_view key) const;
    // nullopt when absent or when the stored value does not open (logged).
    std::optional<std::string> get(std::string_view key) const;
    // False (and nothing changed) when the value cannot be stored.
    bool set(std::string_view key, std::string_view value);
    // False when the key was absent or the file cannot be rewritten.
    bool remove(std::string_view key);

    bool persistent() const { return !dir_.empty(); }
    std::filesystem::path filePath() const { return dir_ / "credentials.dat"; }
    std::filesystem::path keyPath() const { return dir_ / "credentials.key"; }

  private:
    bool ensureKey();
    void loadKey();
    void loadFile();
    bool writeFile(const std::map<std::string, std::string, std::less<>>& entries) const;

    std::filesystem::path dir_;
    std::vector<uint8_t> key_;
    std::map<std::string, std::string, std::less<>> sealed_;  // key -> Base64 of nonce||cipher||tag
};

// Writes `bytes` to `path` readable and writable by the user only (mode 0600), through a
// temporary file in the same folder and a rename, so readers see the old file or the new one.
bool writePrivateFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// The process-wide store; memory only until setCredentials() installs another.
CredentialStore& credentials();
// Null installs a fresh memory-only store.
void setCredentials(std::unique_ptr<CredentialStore> store);

}  // namespace engine
