#pragma once

#include <string>

#include "engine/core/text_anchor.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumNames<TextAlignment> {
    static std::span<const EnumName<TextAlignment>> names();
};
template <>
struct EnumNames<FontStyle> {
    static std::span<const EnumName<FontStyle>> names();
};

// Text in the scene, facing along the object's forward. Rich-text tags stay in `text` as written;
// the window interprets them when it draws.
class TextMesh : public Renderer {
  public:
    std::string text;
    Color color = Color::white();
    // 0 takes the font's own size.
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1.f;
    float lineSpacing = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;
    // Font asset path; empty for the window's default font.
    std::string font;

    // The size of one line's height in world units before the object's scale.
    float lineHeight() const;
    // An estimate from the character count (the window knows the real glyph widths).
    Bounds bounds() const override;

    static void declare(TypeBuilder<TextMesh>& t);
};

}  // namespace engine
