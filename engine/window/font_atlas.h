#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
    int width = 0, height = 0;             // bitmap size in pixels at the atlas size
    int bearingX = 0, bearingY = 0;        // from the pen position to the bitmap's top left
    float advance = 0;                     // pen advance in pixels at the atlas size
};

// Glyphs of one font face rasterised on demand into a single-channel atlas at a fixed pixel size;
// text of other sizes scales the quads.
class FontAtlas {
  public:
    static constexpr int kAtlasSize = 1024;

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool load(const std::string& path, int pixelSize);
    bool loaded() const { return face_ != nullptr; }
    const Glyph& glyph(char32_t codePoint);

    int pixelSize() const { return pixelSize_; }
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }

    // Pixels of the atlas (kAtlasSize squared) and whether they changed since the last upload.
    const std::vector<std::uint8_t>& pixels();
    bool dirty() const { return dirty_; }
    void markUploaded() { dirty_ = false; }

  private:
    void* library_ = nullptr;
    void* face_ = nullptr;
    int pixelSize_ = 0;
    float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
