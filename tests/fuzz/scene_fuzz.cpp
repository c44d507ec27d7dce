// A scene file as the app meets it: built, woken, started and run for a few frames. Templates
// the scene names come from content/resources.
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto h = fuzz::appWorld();
    h->addScene("FuzzScene", std::string(reinterpret_cast<const char*>(data), size));
    if (h->loadScene("FuzzScene")) h->step(fuzz::kFrames);
    return 0;
}
