/*
 * Holds the data folder, an install id and a vibration counter in one process-wide state. The id
 * is sought in memory, then in the folder's file, and made afresh if neither has a valid one; a
 * new id is written to the folder if one is set. Setting the folder forgets the id in memory, so
 * doing it after the id was used may bring a different one.
 */
#include "engine/store/device.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#include "engine/crypto/crypto.h"
#include "engine/log/log.h"
#include "engine/store/credentials.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct DeviceState {
    fs::path folder;
    std::optional<std::string> id;
    int vibrations = 0;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

constexpr const char* kIdFile = "device_id";

// Wants 32 hex digits and 4 dashes; upper case passes, and the version and variant digits are not
// checked.
bool validId(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

std::string freshId() {
    auto bytes = crypto::randomBytes(16);
    if (bytes.size() != 16) {
        // An id need not be secret, only unlikely to repeat.
        std::random_device rd;
        bytes.resize(16);
        for (auto& b : bytes) b = static_cast<uint8_t>(rd());
    }
    // The masks keep the remaining random bits: 0xab in byte 6 becomes 0x4b, and 0xff in byte 8
    // becomes 0xbf.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // At two digits a byte, this puts the dashes at positions 8, 13, 18 and 23, where
        // validId() expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += hex[bytes[i] >> 4];
        id += hex[bytes[i] & 0x0f];
    }
    return id;
}

std::optional<std::string> readId(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string id;
    std::getline(in, id);
    if (validId(id)) return id;
    log::warning("The device id file " + path.string() + " is damaged; a new id replaces it");
    return std::nullopt;
}

}  // namespace

void setDataFolder(fs::path folder) {
    auto& s = state();
    s.folder = std::move(folder);
    s.id.reset();
}

fs::path dataFolder() {
    return state().folder;
}

std::string deviceUniqueIdentifier() {
    auto& s = state();
    if (s.id) return *s.id;
    if (!s.folder.empty()) {
        fs::path path = s.folder / kIdFile;
        if ((s.id = readId(path))) return *s.id;
        s.id = freshId();
        std::error_code ec;
        // `ec` is not looked at: if the folder cannot be made, the write below fails and is
        // logged.
        fs::create_directories(s.folder, ec);
        std::string line = *s.id + "\n";
        if (!writePrivateFile(path, std::vector<uint8_t>(line.begin(), line.end())))
            log::warning("Cannot keep the device id in " + path.string() + "; it holds for this run only");
        return *s.id;
    }
    s.id = freshId();
    return *s.id;
}

void vibrate() {
    ++state().vibrations;
}

int vibrationCount() {
    return state().vibrations;
}

}  // namespace engine
