/*
 * Supplies the name tables for the text enums, estimates the space a text takes and declares its
 * scene fields. The estimate counts lines and characters, turns them into a block by way of
 * lineHeight, shifts the block by the anchor and passes it through the object's transform.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <array>

#include "engine/core/transform.h"

namespace engine {

std::span<const EnumName<TextAlignment>> EnumNames<TextAlignment>::names() {
    static constexpr std::array<EnumName<TextAlignment>, 3> kNames{{
        {"Left", TextAlignment::Left},
        {"Center", TextAlignment::Center},
        {"Right", TextAlignment::Right},
    }};
    return kNames;
}

std::span<const EnumName<FontStyle>> EnumNames<FontStyle>::names() {
    static constexpr std::array<EnumName<FontStyle>, 4> kNames{{
        {"Normal", FontStyle::Normal},
        {"Bold", FontStyle::Bold},
        {"Italic", FontStyle::Italic},
        {"BoldAndItalic", FontStyle::BoldAndItalic},
    }};
    return kNames;
}

namespace {
// The font size a size of 0 stands for, and how many world units one point of it makes at
// characterSize 1.
constexpr int kDefaultFontSize = 13;
constexpr float kUnitsPerPoint = 0.1f;
}  // namespace

float TextMesh::lineHeight() const {
    // A negative size also takes the default. With the defaults a line is 13 * 0.1 * 1 * 1 = 1.3
    // units high.
    int size = fontSize > 0 ? fontSize : kDefaultFontSize;
    return static_cast<float>(size) * kUnitsPerPoint * characterSize * lineSpacing;
}

Bounds TextMesh::bounds() const {
    // Lines and their longest length in characters, tags left out.
    size_t lines = 1;
    size_t longest = 0;
    size_t current = 0;
    bool inTag = false;
    for (char c : text) {
        // The tag opens before the counting and closes after it, so neither bracket is counted:
        // "<b>Hi</b>" measures 2 characters. A '<' that is never closed hides the rest of the text
        // from the count.
        if (richText && c == '<') inTag = true;
        if (!inTag) {
            if (c == '\n') {
                ++lines;
                current = 0;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                // UTF-8 continuation bytes (10xxxxxx) are passed over, so a letter stored in two
                // bytes counts once.
                longest = std::max(longest, ++current);
            }
        }
        if (richText && c == '>') inTag = false;
    }
    float h = lineHeight();
    // A character is taken to be half a line high in width: "Hi" at the defaults is 2 * 1.3 * 0.5
    // = 1.3 wide. Empty text keeps the height of one line and has no width.
    Vector3 size{static_cast<float>(longest) * h * 0.5f, static_cast<float>(lines) * h, 0.f};
    // The anchor says which point of the block sits at the object's origin.
    int col = static_cast<int>(anchor) % 3;
    int row = static_cast<int>(anchor) / 3;
    // Column 0 moves the centre half a width towards +x and row 0 half a height towards -y, so the
    // block hangs right and down from the origin. Column 1 and row 1 leave it centred.
    Vector3 centre{(1.f - static_cast<float>(col)) * size.x * 0.5f,
                   (static_cast<float>(row) - 1.f) * size.y * 0.5f, 0.f};
    return transformBounds(Bounds(centre, size * 0.5f), transform());
}

void TextMesh::declare(TypeBuilder<TextMesh>& t) {
    declareRenderer(t);
    t.field("text", &TextMesh::text)
        .field("color", &TextMesh::color)
        .field("fontSize", &TextMesh::fontSize)
        .field("fontStyle", &TextMesh::fontStyle)
        .field("characterSize", &TextMesh::characterSize)
        .field("lineSpacing", &TextMesh::lineSpacing)
        .field("anchor", &TextMesh::anchor)
        .field("alignment", &TextMesh::alignment)
        .field("richText", &TextMesh::richText)
        .field("font", &TextMesh::font);
}

}  // namespace engine
