/*
 * Turns text into rows of 3D glyph objects in two stages. planGlyphs walks the characters and
 * gives each drawn one a template kind, an advance sum and a line number. glyphSpan and rowSpan
 * turn those sums into extents without creating any object, while Print copies the matching
 * templates to the planned places under a holder. Measuring and printing rest on the same plan and
 * the same 16-unit cell, so a change to the cell has to be made in both glyphSpan and Print.
 */
#include "maths/geometry/herons_formula/herons_text3d.h"

#include <algorithm>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace Class9::HeronsFormula {

// The advance is added before a slot is stored, so a glyph's sum includes its own width: "1.5"
// gives the sums 1, 1.5 and 2.5, and "m2!" gives 1 and 1.5.
std::vector<GlyphSlot> planGlyphs(const std::string& s) {
    std::vector<GlyphSlot> out;
    float sum = 0.f;
    int line = 0;
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        bool drawn = true;
        float advance = 1.f;
        GlyphSlot slot;
        if (c >= '0' && c <= '9') {
            slot.index = c - '0';
            // A digit is raised when `!` follows it directly, unless it opens the text. The test i
            // + 2 <= n keeps s[i + 1] inside the string. In "x12!" only the 2 is raised.
            const bool raised = i >= 1 && i + 2 <= n && s[i + 1] == '!';
            slot.kind = raised ? GlyphKind::Power : GlyphKind::Number;
            if (raised) advance = 0.5f;
        } else if (c >= 'A' && c <= 'Z') {
            slot.kind = GlyphKind::Character;
            slot.index = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            // Both cases map to the same 26 templates, so "a" and "A" draw the same glyph.
            slot.kind = GlyphKind::Character;
            slot.index = c - 'a';
        } else {
            switch (c) {
                // The mark has done its work when the digit before it was read, so it takes no
                // room.
                case '!':
                    drawn = false;
                    advance = 0.f;
                    break;
                case '%':
                    drawn = false;
                    advance = 0.f;
                    break;
                case '\'':
                    slot.kind = GlyphKind::DegreeSign;
                    advance = 0.5f;
                    break;
                case '.':
                    slot.kind = GlyphKind::DecimalPoint;
                    advance = 0.5f;
                    break;
                case '(':
                case '[':
                case '{':
                    slot.kind = GlyphKind::OpeningBracket;
                    break;
                case ')':
                case ']':
                case '}':
                    slot.kind = GlyphKind::ClosingBracket;
                    break;
                case '*':
                    slot.kind = GlyphKind::Multiplication;
                    break;
                case '+':
                    slot.kind = GlyphKind::Addition;
                    break;
                case '-':
                    slot.kind = GlyphKind::Subtraction;
                    break;
                case '/':
                    slot.kind = GlyphKind::Divition;
                    break;
                case '=':
                    slot.kind = GlyphKind::Equal;
                    break;
                default:
                    // Spaces and characters without a glyph leave a gap of half a cell.
                    drawn = false;
                    advance = 0.5f;
                    break;
            }
        }
        if (!drawn) {
            // `%` breaks the line: the next glyph starts again from sum 0, one line further down.
            if (c == '%') {
                sum = 0.f;
                ++line;
            } else {
                sum += advance;
            }
            continue;
        }
        sum += advance;
        slot.sum = sum;
        slot.line = line;
        out.push_back(slot);
    }
    return out;
}

// For "1.5" the spans are 8 to 24, 24 to 32 and 32 to 48: neighbours touch but do not overlap.
GlyphSpan glyphSpan(const GlyphSlot& slot) {
    constexpr float kCell = 16.f;
    const bool half = slot.kind == GlyphKind::DecimalPoint || slot.kind == GlyphKind::DegreeSign ||
                      slot.kind == GlyphKind::Power;
    if (half) return {slot.sum * kCell, (slot.sum + 0.5f) * kCell};
    return {(slot.sum - 0.5f) * kCell, (slot.sum + 0.5f) * kCell};
}

// Takes the extremes over the spans of all glyphs and does not look at their lines, so a text with
// `%` in it gives the extent of its lines laid over each other.
GlyphSpan rowSpan(const std::string& stringValue) {
    const std::vector<GlyphSlot> slots = planGlyphs(stringValue);
    if (slots.empty()) return {};
    // Starting from the first glyph rather than from zeros matters, because a row need not reach
    // 0: "1" spans 8 to 24.
    GlyphSpan out = glyphSpan(slots.front());
    for (const GlyphSlot& slot : slots) {
        const GlyphSpan g = glyphSpan(slot);
        out.left = std::min(out.left, g.left);
        out.right = std::max(out.right, g.right);
    }
    return out;
}

// Null means that the glyph cannot be drawn, and Print then skips it.
engine::GameObject* Text3D::templateOf(const GlyphSlot& slot) {
    auto pick = [this](const std::vector<engine::Ref<engine::GameObject>>& list, int i,
                       const char* field) -> engine::GameObject* {
        // A list may be shorter than the alphabet or the ten digits, or have unset entries, so
        // both are checked before the entry is used.
        if (i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)])
            return list[static_cast<size_t>(i)].get();
        engine::log::error(describe() + ": field " + field + " has no glyph " + std::to_string(i));
        return nullptr;
    };
    auto one = [this](const engine::Ref<engine::GameObject>& glyph,
                      const char* field) -> engine::GameObject* {
        if (engine::fieldSet(*this, glyph, field)) return glyph.get();
        return nullptr;
    };
    switch (slot.kind) {
        case GlyphKind::Character:
            return pick(Characters, slot.index, "Characters");
        case GlyphKind::Number:
            return pick(Numbers, slot.index, "Numbers");
        case GlyphKind::Power:
            return pick(Powers, slot.index, "Powers");
        case GlyphKind::Divition:
            return one(Divition, "Divition");
        case GlyphKind::Multiplication:
            return one(Multiplication, "Multiplication");
        case GlyphKind::Subtraction:
            return one(Subtraction, "Subtraction");
        case GlyphKind::Addition:
            return one(Addition, "Addition");
        case GlyphKind::Equal:
            return one(Equal, "Equal");
        case GlyphKind::DegreeSign:
            return one(DegreeSign, "DegreeSign");
        case GlyphKind::DecimalPoint:
            return one(DecimalPoint, "DecimalPoint");
        case GlyphKind::OpeningBracket:
            return one(OpeningBracket, "OpeningBracket");
        case GlyphKind::ClosingBracket:
            return one(ClosingBracket, "ClosingBracket");
    }
    return nullptr;
}

// Only adds glyphs: whatever an earlier call put under the same holder stays there, so a caller
// that reprints a label has to clear it first.
engine::GameObject* Text3D::Print(const std::string& stringValue, float spacingH, float spacingV,
                                  engine::GameObject* Holder) {
    engine::World& w = world();
    if (!Holder) Holder = &w.createObject(stringValue);
    const engine::Vector3 h = Holder->transform().position();
    const engine::Quaternion r = Holder->transform().rotation();
    for (const GlyphSlot& slot : planGlyphs(stringValue)) {
        engine::GameObject* t = templateOf(slot);
        // The sums were planned beforehand, so a skipped glyph leaves a gap and the rest of the
        // row keeps its place.
        if (!t) continue;
        const engine::Vector3 tp = t->transform().position();
        engine::GameObject& glyph = w.instantiate(*t, Holder);
        glyph.transform().setRotation(t->transform().rotation());
        // The advance is counted from the holder's x plus the template's own offset, and each
        // further line lies 35 x spacingV lower.
        glyph.transform().setPosition({slot.sum * 16.f * spacingH + h.x + tp.x,
                                       static_cast<float>(slot.line) * -35.f * spacingV + tp.y, tp.z});
        glyph.setActive(true);
    }
    // Shrinking comes after the glyphs are placed at full spacing, so that glyphs and gaps shrink
    // together: under a holder that had scale 1, a step of 16 ends up as 1.6.
    Holder->transform().localScale = {0.1f, 0.1f, 0.1f};
    Holder->transform().setPosition(h);
    Holder->transform().setRotation(r);
    return Holder;
}

// The names match the strings templateOf passes on for its error reports, so a renamed field has
// to change in both places.
void Text3D::declare(engine::TypeBuilder<Text3D>& t) {
    t.field("Characters", &Text3D::Characters)
        .field("Numbers", &Text3D::Numbers)
        .field("Divition", &Text3D::Divition)
        .field("Multiplication", &Text3D::Multiplication)
        .field("Subtraction", &Text3D::Subtraction)
        .field("Addition", &Text3D::Addition)
        .field("Equal", &Text3D::Equal)
        .field("DegreeSign", &Text3D::DegreeSign)
        .field("DecimalPoint", &Text3D::DecimalPoint)
        .field("OpeningBracket", &Text3D::OpeningBracket)
        .field("ClosingBracket", &Text3D::ClosingBracket)
        .field("Powers", &Text3D::Powers);
}

}  // namespace Class9::HeronsFormula
