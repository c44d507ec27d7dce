#pragma once

#include <cstdint>
#include <span>

namespace engine {

// The zip checksum (CRC-32, as zlib's crc32) of `bytes`, continuing from `crc`. Folds with
// carry-less multiplies where the processor has them, which keeps checking a large stored entry
// in the same range as decrypting it.
uint32_t zipCrc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace engine
