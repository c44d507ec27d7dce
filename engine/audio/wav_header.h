#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What a RIFF/WAVE file says about its sound, read without decoding the samples.
struct WavHeader {
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    std::uint32_t frames = 0;
    float seconds() const {
        return frequency > 0 ? static_cast<float>(static_cast<double>(frames) / frequency) : 0.f;
    }
};

// nullopt with the reason in `error` when the bytes are no WAVE file, lack a format or data chunk,
// give zero channels, rate or block size, or end inside a chunk.
std::optional<WavHeader> readWavHeader(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
