#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels made at run time (downloaded pictures, for instance) for a UI image or a material. Whoever
// holds the last reference owns it; the window frees its copy once that reference is gone.
class Texture {
  public:
    static constexpr int kMaxSide = 4096;

    // PNG or JPEG bytes. Null, with one log line naming `what`, when they do not decode or the
    // picture is larger than kMaxSide on a side.
    static std::shared_ptr<Texture> fromBytes(std::span<const std::uint8_t> bytes, std::string_view what);
    // The same without the log line: null with `error` set.
    static std::shared_ptr<Texture> decode(std::span<const std::uint8_t> bytes, std::string& error);
    // RGBA rows from the top; null, with one log line, for a size that does not fit the pixels.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               std::string_view what);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA, rows from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  private:
    Texture() = default;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
