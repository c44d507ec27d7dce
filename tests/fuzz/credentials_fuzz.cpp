// The credential files as the app finds them at start. The input is a header byte of flags (bit 0:
// a key file, bit 1: a value file, bit 2: the key file readable by others), then one length byte
// and that many bytes of key file; the rest is the value file. A value the store took must be
// readable at once and from a store opened on the same folder afterwards.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log.h"
#include "engine/store/credentials.h"
#include "engine/testing/temp_dir.h"
#include "tests/fuzz/fuzz_target.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const uint8_t* data, size_t size, bool othersRead) {
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ::chmod(path.c_str(), othersRead ? 0644 : 0600);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::log::clearSinks();
        return true;
    }();
    (void)quiet;
    static engine::testing::TempDir dir("orrery-fuzz-credentials");
    const fs::path root(dir.path());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec)) fs::remove_all(entry.path(), ec);
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    const size_t keyBytes = std::min<size_t>(data[1], size - 2);
    const uint8_t* key = data + 2;
    const uint8_t* values = key + keyBytes;
    const size_t valueBytes = size - 2 - keyBytes;

    {
        engine::CredentialStore probe(root);
        if (flags & 1) writeFile(probe.keyPath(), key, keyBytes, (flags & 4) != 0);
        if (flags & 2) writeFile(probe.filePath(), values, valueBytes, false);
    }
    bool stored = false;
    {
        engine::CredentialStore store(root);
        (void)store.has("UserName");
        (void)store.get("UserName");
        (void)store.get("Password");
        stored = store.set("UserName", "asha9");
        if (stored && store.get("UserName") != "asha9")
            fuzzFault("a credential the store took does not read back");
        store.remove("Password");
    }
    if (!stored) return 0;
    engine::CredentialStore reopened(root);
    if (reopened.get("UserName") != "asha9")
        fuzzFault("a credential the store took is not there when the folder is opened again");
    return 0;
}
