#pragma once

#include <cstdint>
#include <vector>

// WAVE files built in memory for the clip tests.
namespace audio_test {

using Bytes = std::vector<std::uint8_t>;

inline void put(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
inline void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
inline void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

struct WavSpec {
    std::uint32_t frequency = 22050;
    std::uint16_t channels = 2;
    std::uint16_t bits = 16;
    std::uint32_t frames = 11025;
    // An odd-sized chunk before the data, padded to an even size as the format asks.
    bool oddChunkFirst = false;
    // Declared data size beyond the bytes that follow.
    std::uint32_t missingBytes = 0;
};

inline Bytes wav(const WavSpec& s) {
    std::uint32_t block = s.channels * (s.bits / 8u);
    std::uint32_t dataBytes = s.frames * block;
    Bytes chunks;
    put(chunks, "fmt ");
    put32(chunks, 16);
    put16(chunks, 1);
    put16(chunks, s.channels);
    put32(chunks, s.frequency);
    put32(chunks, s.frequency * block);
    put16(chunks, block);
    put16(chunks, s.bits);
    if (s.oddChunkFirst) {
        put(chunks, "LIST");
        put32(chunks, 3);
        for (char c : {'a', 'b', 'c', '\0'}) chunks.push_back(static_cast<std::uint8_t>(c));
    }
    put(chunks, "data");
    put32(chunks, dataBytes);
    // A square wave at a quarter of full scale, so a mixer has something to hear.
    for (std::uint32_t i = 0; i + s.missingBytes < dataBytes; ++i) {
        bool high = (i / (block * 10u)) % 2u == 0u;
        bool lowByte = i % 2u == 0u;
        std::uint16_t v = high ? 8000 : static_cast<std::uint16_t>(-8000);
        chunks.push_back(s.bits == 16 ? static_cast<std::uint8_t>(lowByte ? v & 0xff : v >> 8) : 0x80);
    }
    Bytes out;
    put(out, "RIFF");
    put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    put(out, "WAVE");
    for (std::uint8_t b : chunks) out.push_back(b);
    return out;
}

}  // namespace audio_test
