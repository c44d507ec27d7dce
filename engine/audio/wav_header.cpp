/*
 * Walks the chunks of a RIFF file held in memory up to the first data chunk, and works out the
 * frame count from that chunk's size and the block size in the format chunk. The format must
 * therefore come first. Other chunks are stepped over by their size, and the size field of the
 * RIFF header itself is not used.
 */
#include "engine/audio/wav_header.h"

#include <cstring>

namespace engine {

namespace {

// Joins little-endian bytes one at a time, so neither the host's byte order nor the pointer's
// alignment matters.
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavHeader> readWavHeader(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAVE file";
        return std::nullopt;
    }
    WavHeader h;
    std::uint16_t blockAlign = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = u32(chunk + 4);
        size_t body = at + 8;
        bool isData = std::memcmp(chunk, "data", 4) == 0;
        // The loop condition keeps body within the span, so the subtraction cannot wrap, whereas
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "the WAVE file ends inside its \"" +
                    std::string(reinterpret_cast<const char*>(chunk), 4) + "\" chunk";
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below reach up to byte 15 of the body.
            if (size < 16) {
                error = "the WAVE format chunk is too short";
                return std::nullopt;
            }
            const std::uint8_t* f = bytes.data() + body;
            h.channels = u16(f + 2);
            h.frequency = static_cast<int>(u32(f + 4));
            blockAlign = u16(f + 12);
            h.bitsPerSample = u16(f + 14);
            // A rate too large for int has turned negative by now and is refused here; a zero
            // block size would divide by zero below.
            if (h.channels == 0 || h.frequency <= 0 || blockAlign == 0) {
                error = "the WAVE format gives no channels, rate or block size";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (isData) {
            if (!haveFormat) {
                error = "the WAVE data comes before its format";
                return std::nullopt;
            }
            // Whole frames only: 1002 bytes in blocks of 4 give 250.
            h.frames = size / blockAlign;
            return h;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "the WAVE file has no data chunk" : "the WAVE file has no format chunk";
    return std::nullopt;
}

}  // namespace engine
