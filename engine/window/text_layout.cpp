/*
 * Turns a string with rich-text tags into positioned glyph quads in pixels, with y pointing up.
 * parseRichText first cuts the string into runs of one style, using a stack that opening tags push
 * and closing tags pop. layoutText then walks those runs with a pen, breaking lines and recording
 * each glyph relative to the start of its line. Quads are built only in a last pass, because
 * alignment needs the finished line widths and the total height.
 */
#include "engine/window/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/math/format.h"
#include "engine/math/text.h"
#include "engine/window/font_atlas.h"

namespace engine {

namespace {

// Tries a colour name first, then HTML notation. Empty when neither fits, which makes the parser
// keep the tag as text.
std::optional<Color> namedColor(const std::string& name) {
    if (auto c = Color::fromName(name)) return c;
    return Color::fromHtml(name);
}

struct Style {
    float size;
    Color color;
    bool bold;
    int script;
};

}  // namespace

std::vector<StyledRun> parseRichText(const std::string& text, float size, const Color& color, bool rich) {
    std::vector<StyledRun> runs;
    std::vector<Style> stack{{size, color, false, 0}};
    std::u32string current;
    // A run takes the style on top of the stack, so this must run before each push or pop. A tag
    // pair with nothing between adds no run.
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({current, s.size, s.color, s.bold, s.script});
        current.clear();
    };
    std::vector<char32_t> cps = codePoints(text);
    for (size_t i = 0; i < cps.size(); ++i) {
        if (rich && cps[i] == U'<') {
            // The scan also stops at a second '<', so a stray '<' stays text and a real tag after
            // it is still recognised.
            size_t close = i + 1;
            while (close < cps.size() && cps[close] != U'>' && cps[close] != U'<') ++close;
            if (close < cps.size() && cps[close] == U'>') {
                std::string tag;
                for (size_t k = i + 1; k < close; ++k) appendCodePoint(tag, cps[k]);
                Style next = stack.back();
                bool known = true;
                bool closing = !tag.empty() && tag[0] == '/';
                std::string name = closing ? tag.substr(1) : tag;
                std::string value;
                if (auto eq = name.find('='); eq != std::string::npos) {
                    value = name.substr(eq + 1);
                    name = name.substr(0, eq);
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                        value = value.substr(1, value.size() - 2);
                }
                if (closing) {
                    known = name == "b" || name == "i" || name == "color" || name == "size" ||
                            name == "sub" || name == "sup";
                    if (known) {
                        flush();
                        // The caller's style at the bottom is never popped, so a surplus closing
                        // tag is swallowed without effect. The pop removes the innermost style,
                        // whichever tag pushed it.
                        if (stack.size() > 1) stack.pop_back();
                        i = close;
                        continue;
                    }
                } else if (name == "b") {
                    next.bold = true;
                } else if (name == "i") {
                } else if (name == "color") {
                    auto c = namedColor(value);
                    known = c.has_value();
                    if (c) next.color = *c;
                } else if (name == "size") {
                    float v = 0;
                    known = tryParseFloat(value, v) && v > 0;
                    if (known) next.size = v;
                } else if (name == "sub") {
                    // Replaces the script rather than adding to it: a subscript inside a
                    // superscript is a plain subscript.
                    next.script = -1;
                } else if (name == "sup") {
                    next.script = 1;
                } else {
                    known = false;
                }
                if (known) {
                    flush();
                    // Each accepted opening tag pushes a style, even the italic one that changes
                    // nothing, so that its closing tag has something to pop.
                    stack.push_back(next);
                    i = close;
                    continue;
                }
            }
        }
        // Unknown tags, and tags with an unusable value, end up here: only the '<' is added, and
        // the characters after it are then read as ordinary text.
        current.push_back(cps[i]);
    }
    // Emits the tail; a tag left open lasts to the end of the string.
    flush();
    return runs;
}

std::vector<GlyphQuad> layoutText(FontAtlas& regular, FontAtlas& bold, const TextBlock& block) {
    std::vector<GlyphQuad> quads;
    if (!regular.loaded()) return quads;
    auto runs = parseRichText(block.text, block.fontSize, block.color, block.richText);

    struct Placed {
        char32_t cp;
        float x, size;
        Color color;
        bool bold;
        int script;
    };
    // lines, widths and heights run in parallel, so a new line must be added to all three. Heights
    // start at the block's font size, which gives empty lines their room.
    std::vector<std::vector<Placed>> lines(1);
    std::vector<float> widths(1, 0.f);
    std::vector<float> heights(1, block.fontSize);
    float penX = 0;
    size_t lastSpace = 0;
    bool haveSpace = false;
    for (const StyledRun& run : runs) {
        FontAtlas& font = run.bold && bold.loaded() ? bold : regular;
        float scaleRun =
            (run.script != 0 ? run.size * 0.6f : run.size) / static_cast<float>(font.pixelSize());
        for (char32_t cp : run.text) {
            if (cp == U'\n') {
                lines.emplace_back();
                widths.push_back(0.f);
                heights.push_back(block.fontSize);
                penX = 0;
                haveSpace = false;
                continue;
            }
            const Glyph& g = font.glyph(cp);
            float adv = g.advance * scaleRun;
            // A glyph wider than the box still goes on an empty line; without the last test it
            // would leave an empty line behind it.
            if (block.wrap && block.box.width > 0 && penX + adv > block.box.width && !lines.back().empty()) {
                // Break at the last space of the line when there is one, else before this glyph.
                std::vector<Placed> carry;
                // The line ends where it is cut: before the space, or at the pen.
                float cut = penX;
                if (haveSpace && cp != U' ') {
                    auto& line = lines.back();
                    cut = line[lastSpace].x;
                    // The word after the space moves down and the space itself is dropped. With
                    // 10-pixel glyphs in a 100-pixel box, "aaaa bbbbbb" overflows at the sixth b:
                    // the cut is at 40, five b's move from 50 to 0, and the pen resumes at 50.
                    carry.assign(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.end());
                    line.resize(lastSpace);
                }
                widths.back() = lines.back().empty() ? 0.f : cut;
                float shift = carry.empty() ? 0.f : carry.front().x;
                lines.emplace_back();
                widths.push_back(0.f);
                heights.push_back(block.fontSize);
                penX = 0;
                for (auto& p : carry) {
                    p.x -= shift;
                    lines.back().push_back(p);
                }
                if (!carry.empty()) {
                    const Placed& last = carry.back();
                    FontAtlas& lf = last.bold && bold.loaded() ? bold : regular;
                    float ls = (last.script != 0 ? last.size * 0.6f : last.size) /
                               static_cast<float>(lf.pixelSize());
                    penX = last.x + lf.glyph(last.cp).advance * ls;
                    widths.back() = penX;
                }
                haveSpace = false;
                // A space that overflows is used up by the break, so the next line does not start
                // indented.
                if (cp == U' ') continue;
            }
            if (cp == U' ') {
                // This is the index the space gets when it is pushed below.
                lastSpace = lines.back().size();
                haveSpace = true;
            }
            lines.back().push_back({cp, penX, run.size, run.color, run.bold, run.script});
            // The full run size counts even for sub- and superscripts, which are drawn at 0.6 of
            // it.
            heights.back() = std::max(heights.back(), run.size);
            penX += adv;
            widths.back() = penX;
        }
    }

    float lineGap = 1.2f * block.lineSpacing;
    float total = 0;
    for (float h : heights) total += h * lineGap;
    // Relies on the anchors being numbered row by row: rows are top, middle, bottom and columns
    // left, centre, right.
    int row = static_cast<int>(block.align) / 3;
    int col = static_cast<int>(block.align) % 3;
    float top = block.box.y + block.box.height;
    if (row == 1) top = block.box.y + block.box.height * 0.5f + total * 0.5f;
    if (row == 2) top = block.box.y + total;

    float baseline = top;
    for (size_t li = 0; li < lines.size(); ++li) {
        float lh = heights[li] * lineGap;
        // The baseline lies 0.95 of the height below the line's top, and the rest of the line's
        // step follows after its glyphs. A 20-pixel line at spacing 1 drops 19, then 5, making its
        // share of 24 in the total.
        baseline -= heights[li] * 0.95f;
        float x0 = block.box.x;
        if (col == 1) x0 = block.box.x + (block.box.width - widths[li]) * 0.5f;
        if (col == 2) x0 = block.box.x + block.box.width - widths[li];
        for (const Placed& p : lines[li]) {
            FontAtlas& font = p.bold && bold.loaded() ? bold : regular;
            const Glyph& g = font.glyph(p.cp);
            // Glyphs without ink, such as spaces, need no quad; their advance is already in the
            // positions.
            if (g.width == 0) continue;
            float size = p.script != 0 ? p.size * 0.6f : p.size;
            float s = size / static_cast<float>(font.pixelSize());
            // At size 20 a superscript is 12 pixels high and raised by 9, a subscript lowered by
            // 3.
            float shift = p.script == 1 ? p.size * 0.45f : (p.script == -1 ? -p.size * 0.15f : 0.f);
            float gx = std::round(x0 + p.x + static_cast<float>(g.bearingX) * s);
            float gy = baseline + shift + static_cast<float>(g.bearingY) * s;
            // The v coordinates swap because y0 is the bottom edge while the glyph's v0 belongs to
            // its top.
            quads.push_back({gx, gy - static_cast<float>(g.height) * s, gx + static_cast<float>(g.width) * s,
                             gy, g.u0, g.v1, g.u1, g.v0, p.color, p.bold});
        }
        baseline -= lh - heights[li] * 0.95f;
    }
    return quads;
}

}  // namespace engine
