/*
 * Builds 3D text by copying glyph templates along x under a holder object. Each printer takes or
 * makes the holder, walks the text, finds a character's template and spot, and lets place make the
 * copy. Spots are worked out in unscaled units, so the holder gets its scale and final position
 * after the last copy; scaling it first would leave the gaps at full size. An absent template
 * leaves a gap and does not stop the walk.
 */
#include "kit/text3d/text3d_layout.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"

namespace kit {

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Needs a letter. In ASCII the small letters lie above the capitals, so one comparison finds the
// base, and 'C' and 'c' both give 2.
int letterIndex(char c) {
    return (c >= 'a' ? c - 'a' : c - 'A');
}

// The test for a negative index must come before the cast, which would turn -1 into a huge number.
const Glyph* slot(const GlyphList* list, int index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}

// A copy of the template under the holder at a world position, with the template's world rotation.
void place(const Glyph* glyph, engine::GameObject& holder, const engine::Vector3& at) {
    // The first test covers a template the set lacks, the second a field with no object assigned.
    if (!glyph || !*glyph) return;
    const engine::GameObject& t = **glyph;
    engine::world().instantiate(t, at, t.transform().rotation(), &holder);
}

// The name is used only for a new object. A given holder keeps its children, so printing into it
// twice adds the new glyphs to the old ones.
engine::GameObject& holderFor(engine::GameObject* holder, const std::string& name) {
    return holder ? *holder : engine::world().createObject(name);
}

void setScale(engine::GameObject& holder, float s) {
    holder.transform().localScale = engine::Vector3(s, s, s);
}

}  // namespace

// With 12.5 and spacing 1, a step is 0.7: the digits stand at 0 and 0.7, the point at 2 * 0.7 -
// 0.25 = 1.15, the 5 at 3 * 0.7 - 0.5 = 1.6 and a degree sign at 4 * 0.7 - 0.7 = 2.1. The holder's
// scale then shrinks all of it.
engine::GameObject* Text3DLayout::printNumber(const GlyphSet& g, float number, bool isInDegree,
                                              const engine::Vector3& startPosition,
                                              const engine::Quaternion& rotation, float scale,
                                              engine::GameObject* holder, float spacing) {
    const std::string name = engine::formatGeneral(number);
    engine::GameObject& h = holderFor(holder, name);
    // Both ways out go through this, so a holder left without digits is still scaled, placed and
    // turned.
    auto finish = [&]() {
        setScale(h, 0.07f * scale);
        h.transform().setPosition(startPosition);
        h.transform().setRotation(rotation);
        return &h;
    };
    // Only plain decimal text has digits to lay out.
    if (!std::isfinite(number) || name.find('E') != std::string::npos) {
        engine::log::warning("Text3D: " + name + " has no 3D digits (holder '" + h.name + "' left empty)");
        return finish();
    }
    const float step = 0.7f * spacing;
    // The sign stands at a fixed -0.7 whatever the spacing; the digits below come from the
    // magnitude, so no "-" reaches the digit lookup.
    if (number < 0.f) place(g.minus, h, {-0.7f, 0.f, 0.f});
    const float magnitude = std::fabs(number);
    const std::string text = engine::formatGeneral(magnitude);
    const size_t dot = text.find('.');
    // Infinity and NaN must have left by now, as casting them to an integer is undefined.
    const long long w = static_cast<long long>(std::trunc(magnitude));
    // A whole part of 0 shows no digit.
    const std::string wholeDigits = w == 0 ? std::string() : std::to_string(w);
    const int n = static_cast<int>(wholeDigits.size());
    for (int i = 0; i < n; ++i)
        place(slot(g.numbers, wholeDigits[static_cast<size_t>(i)] - '0'), h,
              {static_cast<float>(i) * step, 0.f, 0.f});
    // Counts the places used, the point included, and so decides where the degree sign goes.
    int a = n;
    // Holds when something is left beyond the whole part. For 0.5 with spacing 1, n is 0, so the
    // point stands at -0.25 and the 5 at 0.2.
    if (magnitude != static_cast<float>(w)) {
        place(g.point, h, {static_cast<float>(n) * step - 0.25f, -0.3f, 0.f});
        const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
        for (size_t j = 0; j < fraction.size(); ++j) {
            const float x = static_cast<float>(n + 1 + static_cast<int>(j)) * step - 0.5f;
            place(slot(g.numbers, fraction[j] - '0'), h, {x, 0.f, 0.f});
        }
        a = n + 1 + static_cast<int>(fraction.size());
    }
    if (isInDegree) place(g.degree, h, {static_cast<float>(a) * step - 0.7f, 0.3f, 0.f});
    return finish();
}

engine::GameObject* Text3DLayout::printLetters(const GlyphSet& g, const std::string& text,
                                               const engine::Vector3& startPosition,
                                               engine::GameObject* holder, float spacing) {
    engine::GameObject& h = holderFor(holder, text);
    // The index moves on past a non-letter, so in "a-b" with spacing 1 the b stands 12 units from
    // the a before scaling.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!isLetter(c)) {
            engine::log::error("Please Pass all Alphabetical Values");
            continue;
        }
        const float x = startPosition.x + 6.f * static_cast<float>(i) * spacing;
        place(slot(g.characters, letterIndex(c)), h, {x, startPosition.y, startPosition.z});
    }
    setScale(h, 0.1f);
    h.transform().setPosition(startPosition);
    return &h;
}

engine::GameObject* Text3DLayout::printFormula(const GlyphSet& g, const std::string& text,
                                               engine::GameObject* holder, float spacingH, float spacingV,
                                               float scaleFactor) {
    engine::GameObject& h = holderFor(holder, text);
    // Position and rotation are read first and written back at the end, so the holder finishes
    // where it began.
    const engine::Vector3 p = h.transform().position();
    const engine::Quaternion r = h.transform().rotation();
    float x = 0.f;
    int line = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const Glyph* glyph = nullptr;
        bool hasGlyph = true;
        // The advance is added before the glyph is placed, so the first one stands at 1 and not at
        // 0. In "x2!+1" the x is at 1, the raised 2 at 1.5, the + at 2.5 and the 1 at 3.5; with
        // spacingH 1 these become 6, 9, 15 and 21 units, plus the offsets.
        float advance = 1.f;
        if (isDigit(c)) {
            // Just the one digit before "!" is raised, so a power of 12 is written "x1!2!". A
            // digit that opens the text is never raised.
            const bool raised = i >= 1 && i + 1 < text.size() && text[i + 1] == '!';
            glyph = slot(raised ? g.powers : g.numbers, c - '0');
            if (raised) advance = 0.5f;
        } else if (isLetter(c)) {
            glyph = slot(g.characters, letterIndex(c));
        } else {
            switch (c) {
                case '\'':
                    glyph = g.degree, advance = 0.5f;
                    break;
                case '.':
                    glyph = g.point, advance = 0.5f;
                    break;
                case '(':
                case '[':
                case '{':
                    glyph = g.open;
                    break;
                case ')':
                case ']':
                case '}':
                    glyph = g.close;
                    break;
                case '*':
                    glyph = g.multiply;
                    break;
                case '+':
                    glyph = g.add;
                    break;
                case '-':
                    glyph = g.minus;
                    break;
                case '/':
                    glyph = g.divide;
                    break;
                case '=':
                    glyph = g.equal;
                    break;
                case '!':
                    // The digit before it has already looked ahead to this mark, so it takes no
                    // room itself.
                    hasGlyph = false, advance = 0.f;
                    break;
                case '%':
                    hasGlyph = false, advance = 0.f;
                    break;
                default:
                    // A space or an unknown character leaves half a place and logs nothing.
                    hasGlyph = false, advance = 0.5f;
                    break;
            }
        }
        // This flag is about the character, not its template: a "+" whose template is unset goes
        // on below and still takes its room.
        if (!hasGlyph) {
            if (c == '%') {
                x = 0.f;
                // With spacingV and scaleFactor at 1, each line lies 10 units lower, which becomes
                // 1 after scaling.
                ++line;
            } else {
                x += advance;
            }
            continue;
        }
        x += advance;
        // A template's own offset stays; the holder's x enters, its y and z do not.
        const engine::Vector3 t = glyph && *glyph ? (*glyph)->transform().position() : engine::Vector3();
        place(glyph, h,
              {x * 6.f * spacingH + p.x + t.x, static_cast<float>(line) * -10.f * spacingV + t.y, t.z});
    }
    setScale(h, 0.1f * scaleFactor);
    h.transform().setPosition(p);
    h.transform().setRotation(r);
    return &h;
}

engine::GameObject* Text3DLayout::printWholeNumber(const GlyphSet& g, int number,
                                                   const engine::Vector3& startPosition, float spacing) {
    engine::GameObject& h = engine::world().createObject(engine::formatGeneral(number));
    // For 305 and spacing 1 the digits stand at 0, 0.7 and 1.4; the holder's scale of 0.7 then
    // makes each gap 0.49.
    if (number > 0) {
        const std::string digits = std::to_string(number);
        for (size_t k = 0; k < digits.size(); ++k)
            place(slot(g.numbers, digits[k] - '0'), h, {static_cast<float>(k) * 0.7f * spacing, 0.f, 0.f});
    }
    setScale(h, 0.7f);
    h.transform().setPosition(startPosition);
    return &h;
}

engine::GameObject* Text3DLayout::printWord(const GlyphSet& g, const std::string& text,
                                            const engine::Vector3& startPosition, float spacing) {
    engine::GameObject& h = engine::world().createObject(text);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const float x = startPosition.x + 6.f * spacing * static_cast<float>(i);
        // A list of 26 or fewer entries makes slot return null for a non-letter, which then shows
        // as a gap.
        place(slot(g.characters, isLetter(c) ? letterIndex(c) : 26), h,
              {x, startPosition.y, startPosition.z});
    }
    setScale(h, 0.1f);
    h.transform().setPosition(startPosition);
    return &h;
}

// "x2!%y" gives 4, as "%" is counted although printFormula draws nothing for it.
int Text3DLayout::length(const std::string& text) {
    int n = 0;
    for (char c : text)
        if (c != '!') ++n;
    return n;
}

}  // namespace kit
