#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace engine::crypto {

// Bytes from the system's cryptographic random source; empty (never predictable bytes) in the
// unlikely case that it fails.
Bytes randomBytes(std::size_t n);

}  // namespace engine::crypto
