// Encrypted bundle bytes as a download hands them to the app: decrypted with the chapter's key
// and the build's IV by the app's decryptor, then opened as the chapter road opens them.
#include <string>
#include <vector>

#include "shell/bundle/bundle_decryptor.h"
#include "shell/bundle/decryptload.h"
#include "tests/fuzz/bundle_open.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/fuzz/seed_key.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const BundleDecryptor decryptor = [] {
        std::string error;
        auto made = BundleDecryptor::make(fuzz::kSeedKeyBase64, fuzz::kBundleIvBase64, error);
        if (!made) fuzzFault("the seed key does not make a decryptor");
        return *made;
    }();
    const std::vector<uint8_t> encrypted(data, data + size);
    auto plain = decryptload::DecryptBytes(&decryptor, &encrypted);
    if (!plain) return 0;
    auto h = fuzz::appWorld();
    fuzz::openArchive(*h, std::move(*plain));
    return 0;
}
