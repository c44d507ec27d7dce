#pragma once

#include <string>
#include <vector>

#include "engine/core/text_anchor.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class FontAtlas;

struct TextBlock {
    std::string text;
    float fontSize = 14.f;  // pixels
    Color color = Color::white();
    Rect box;  // pixels, origin bottom left
    TextAnchor align = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.f;
};

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, origin bottom left
    float u0, v0, u1, v1;
    Color color;
    bool bold;
};

// Lays out text with the basic rich-text tags (<b>, <i>, <color=#RRGGBB|name>, <size=N>, <sub>,
// <sup>); other tags are kept as text.
std::vector<GlyphQuad> layoutText(FontAtlas& regular, FontAtlas& bold, const TextBlock& block);

// Text styles of a rich-text string, for tests and measuring.
struct StyledRun {
    std::u32string text;
    float size;
    Color color;
    bool bold;
    int script;  // 0 normal, -1 subscript, 1 superscript
};
std::vector<StyledRun> parseRichText(const std::string& text, float size, const Color& color, bool rich);

}  // namespace engine
