#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/window/font_atlas.h"
#include "engine/window/text_layout.h"

namespace {

const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Extent {
    float left = 1e9f, right = -1e9f;
};

// Each line's ink from left to right, keyed by the line's top (lines from the top down).
std::map<float, Extent, std::greater<float>> lineExtents(const std::vector<engine::GlyphQuad>& quads,
                                                         float lineHeight) {
    std::map<float, Extent, std::greater<float>> lines;
    for (const auto& q : quads) {
        float key = std::round(q.y1 / lineHeight) * lineHeight;
        Extent& e = lines[key];
        e.left = std::min(e.left, q.x0);
        e.right = std::max(e.right, q.x1);
    }
    return lines;
}

// A wrapped line is placed by its own width: centred lines sit about the box's centre and right
// aligned ones end at its right edge, whichever word the wrap carried down.
TEST(TextLayout, WrappedLinesAlignByTheirOwnWidth) {
    engine::FontAtlas regular, bold;
    ASSERT_TRUE(regular.load(kRegular, 48));
    ASSERT_TRUE(bold.load(kBold, 48));
    struct Case {
        const char* text;
        float width;
        engine::TextAnchor align;
    };
    const Case cases[] = {
        {"Conductors and Insulators", 300, engine::TextAnchor::MiddleCenter},
        {"Build a circuit", 130, engine::TextAnchor::UpperCenter},
        {"Build a circuit", 130, engine::TextAnchor::UpperRight},
        {"one two three four five six", 150, engine::TextAnchor::MiddleCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::TextBlock block;
        block.text = c.text;
        block.fontSize = 26;
        block.box = {100, 100, c.width, 200};
        block.align = c.align;
        auto lines = lineExtents(engine::layoutText(regular, bold, block), 26 * 1.2f);
        ASSERT_GE(lines.size(), 2u) << "the text wraps";
        for (const auto& [top, e] : lines) {
            EXPECT_GE(e.left, block.box.x - 3);
            EXPECT_LE(e.right, block.box.x + block.box.width + 3);
            if (c.align == engine::TextAnchor::UpperRight)
                EXPECT_NEAR(e.right, block.box.x + block.box.width, 4) << "line at " << top;
            else
                EXPECT_NEAR((e.left + e.right) * 0.5f, block.box.x + block.box.width * 0.5f, 4)
                    << "line at " << top;
        }
    }
}

}  // namespace
