#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace fuzz {

// Loads a plain chapter archive through the world's bundle loader, as the chapter road does once
// the bundle is decrypted, and when it opens, loads its first scene and runs it.
void openArchive(engine::testing::Harness& h, std::vector<uint8_t> zipBytes);
// The same for a download still encrypted, decrypted by the world's bundle loader as the chapter
// road hands it over.
void openEncrypted(engine::testing::Harness& h, std::vector<uint8_t> encrypted, std::string keyBase64,
                   std::string ivBase64);

}  // namespace fuzz
