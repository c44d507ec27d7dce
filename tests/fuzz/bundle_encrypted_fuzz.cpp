// Encrypted bundle bytes as a download hands them to the app: decrypted with the chapter's key
// and the build's IV and opened by the world's bundle loader, as the chapter road does.
#include <string>
#include <vector>

#include "engine/scene/bundle/bundle_cipher.h"
#include "tests/fuzz/bundle_open.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/fuzz/seed_key.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const engine::BundleDecryptor decryptor = [] {
        std::string error;
        auto made = engine::BundleDecryptor::make(fuzz::kSeedKeyBase64, fuzz::kBundleIvBase64, error);
        if (!made) fuzzFault("the seed key does not make a decryptor");
        return *made;
    }();
    const std::vector<uint8_t> encrypted(data, data + size);
    // Most inputs do not decrypt: those are told apart here, without a world for each.
    std::string error;
    if (!decryptor.decrypt(encrypted, error)) return 0;
    auto h = fuzz::appWorld();
    fuzz::openEncrypted(*h, encrypted, fuzz::kSeedKeyBase64, fuzz::kBundleIvBase64);
    return 0;
}
