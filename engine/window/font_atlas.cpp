/*
 * Rasterises characters with FreeType the first time they are asked for and packs them left to
 * right, row by row, into one square 8-bit buffer. load() opens the face and must succeed before
 * glyph() can draw anything. glyph() then fills the map, moves the pen and sets the dirty flag,
 * which tells the owner to upload pixels() again.
 */
#include "engine/window/font_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

FontAtlas::~FontAtlas() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// The members are set only once the face has opened, so after a failure loaded() still answers
// false.
bool FontAtlas::load(const std::string& path, int pixelSize) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    library_ = lib;
    face_ = face;
    pixelSize_ = pixelSize;
    // FreeType gives these metrics in 64ths of a pixel: 1216 becomes 19.
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.f;
    descender_ = static_cast<float>(face->size->metrics.descender) / 64.f;
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.f;
    dirty_ = true;
    return true;
}

// The atlas takes its megabyte when the face is first drawn: a face never drawn costs none.
const std::vector<std::uint8_t>& FontAtlas::pixels() {
    if (pixels_.empty()) {
        pixels_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
        // A solid white block at the origin serves untextured quads drawn with the text shader.
        pixels_[0] = 255;
    }
    return pixels_;
}

const Glyph& FontAtlas::glyph(char32_t codePoint) {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    auto face = static_cast<FT_Face>(face_);
    if (face && FT_Load_Char(face, codePoint, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        // At penX_ 1000 a glyph 30 wide gives 1031, past 1024, so a new row starts. The spare
        // pixel between glyphs keeps filtered sampling from picking up a neighbour.
        if (penX_ + w + 1 >= kAtlasSize) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + h + 1 < kAtlasSize) {
            // Makes sure the buffer exists, because the loop below writes to pixels_ directly.
            pixels();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    pixels_[static_cast<size_t>(penY_ + y) * kAtlasSize + static_cast<size_t>(penX_ + x)] =
                        bm.buffer[static_cast<size_t>(y) * static_cast<size_t>(std::abs(bm.pitch)) +
                                  static_cast<size_t>(x)];
                }
            }
            g.u0 = static_cast<float>(penX_) / kAtlasSize;
            g.v0 = static_cast<float>(penY_) / kAtlasSize;
            g.u1 = static_cast<float>(penX_ + w) / kAtlasSize;
            g.v1 = static_cast<float>(penY_ + h) / kAtlasSize;
            g.width = w;
            g.height = h;
            penX_ += w + 1;
            rowHeight_ = std::max(rowHeight_, h);
            dirty_ = true;
        }
        g.bearingX = slot->bitmap_left;
        g.bearingY = slot->bitmap_top;
        g.advance = static_cast<float>(slot->advance.x) / 64.f;
    }
    // A glyph that failed or found no room is kept too, with zero size, so it is not tried again.
    // References into the map survive later insertions.
    return glyphs_.emplace(codePoint, g).first->second;
}

}  // namespace engine
