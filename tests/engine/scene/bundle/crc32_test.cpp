#include "engine/scene/bundle/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The folded form against zlib's table form, over lengths on both sides of the fold's minimum and
// of its 16-byte steps, from aligned and unaligned starts, continuing from a running checksum.
TEST(ZipCrc32, MatchesZlibForEveryLengthAndStart) {
    std::mt19937 random(7);
    std::vector<uint8_t> bytes(size_t{1} << 20);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    for (size_t size : {0, 1, 15, 16, 17, 63, 64, 65, 79, 80, 127, 128, 129, 4096, 100003, 1 << 19}) {
        for (size_t start : {0, 1, 7, 8}) {
            for (uint32_t running : {0u, 0x12345678u}) {
                const uint8_t* p = bytes.data() + start;
                const auto expected = static_cast<uint32_t>(crc32(running, p, static_cast<uInt>(size)));
                EXPECT_EQ(engine::zipCrc32({p, size}, running), expected)
                    << "size " << size << ", start " << start << ", running " << running;
            }
        }
    }
}

TEST(ZipCrc32, KnownValueAndPieces) {
    // The check value of CRC-32 (ISO-HDLC).
    const std::string nine = "123456789";
    const std::span<const uint8_t> digits(reinterpret_cast<const uint8_t*>(nine.data()), nine.size());
    EXPECT_EQ(engine::zipCrc32(digits), 0xCBF43926u);

    std::vector<uint8_t> big(1000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31 + 5);
    const std::span<const uint8_t> all(big);
    EXPECT_EQ(engine::zipCrc32(all.subspan(300), engine::zipCrc32(all.first(300))), engine::zipCrc32(all));
}

}  // namespace
