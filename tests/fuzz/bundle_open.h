#pragma once

#include <cstdint>
#include <vector>

#include "engine/testing/harness.h"

namespace fuzz {

// Loads a plain chapter archive through the world's bundle loader, as the chapter road does once
// the bundle is decrypted, and when it opens, loads its first scene and runs it.
void openArchive(engine::testing::Harness& h, std::vector<uint8_t> zipBytes);

}  // namespace fuzz
