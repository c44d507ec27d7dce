#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace engine {

class World;

// Sound data shared by sources. Headless it is a name, a path and a length; the window fills the
// samples when it loads the file (from `file` when the clip was read through the asset lookup).
class AudioClip {
  public:
    std::string name;
    std::string path;
    // Seconds; negative until known, and a clip of unknown length plays until stopped.
    float length = -1.f;
    int channels = 1;
    int frequency = 44100;
    std::vector<int16_t> samples;
    // The WAVE file as read from a bundle or the content folder; empty for clips made in code.
    std::vector<uint8_t> file;

    bool lengthKnown() const { return length >= 0.f; }

    // One clip per path, shared by every source that names it.
    static std::shared_ptr<AudioClip> fromPath(const std::string& path);
    static std::shared_ptr<AudioClip> make(std::string name, float lengthSeconds);
    // Reads the file through the asset lookup and its length from the WAVE header. A missing or
    // malformed file gives a silent clip (length 0, no file) with the reason in `error`. Clips read
    // from equal bytes under one path are shared.
    static std::shared_ptr<AudioClip> fromAsset(World& world, const std::string& path, std::string& error);
};

// An asset path (read through the asset lookup; a bad file is a load error and a silent clip), or a
// record {"name", "path", "length"} (tests and generated content give lengths).
template <>
struct FieldIO<std::shared_ptr<AudioClip>> {
    static bool read(const Json& j, std::shared_ptr<AudioClip>& out, LoadContext& ctx);
    static void copy(const std::shared_ptr<AudioClip>& from, std::shared_ptr<AudioClip>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace engine
