// A decrypted chapter archive through the world's bundle loader; when it opens, its first scene
// is loaded and run the way the chapter road opens it.
#include <vector>

#include "tests/fuzz/bundle_open.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto h = fuzz::appWorld();
    fuzz::openArchive(*h, std::vector<uint8_t>(data, data + size));
    return 0;
}
