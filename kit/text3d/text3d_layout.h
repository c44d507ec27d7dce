#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace kit {

using Glyph = engine::Ref<engine::GameObject>;
using GlyphList = std::vector<Glyph>;

// The templates a printer has; a grade leaves out what its copy lacks. An empty slot, a list too
// short or a missing list places nothing, and the layout goes on.
struct GlyphSet {
    const GlyphList* characters = nullptr;
    const GlyphList* numbers = nullptr;
    const GlyphList* powers = nullptr;
    const Glyph* minus = nullptr;
    const Glyph* degree = nullptr;
    const Glyph* point = nullptr;
    const Glyph* divide = nullptr;
    const Glyph* multiply = nullptr;
    const Glyph* add = nullptr;
    const Glyph* equal = nullptr;
    const Glyph* open = nullptr;
    const Glyph* close = nullptr;
};

// The one layout of every grade's 3D text: glyphs are copies of the templates, made as children of
// a holder, which is scaled and placed only once they all exist.
struct Text3DLayout {
    // The number printer (grades 6 and 8).
    static engine::GameObject* printNumber(const GlyphSet& g, float number, bool isInDegree,
                                           const engine::Vector3& startPosition,
                                           const engine::Quaternion& rotation, float scale,
                                           engine::GameObject* holder, float spacing);
    // The letter printer (grades 6 and 8); non-letters log an error and keep their place.
    static engine::GameObject* printLetters(const GlyphSet& g, const std::string& text,
                                            const engine::Vector3& startPosition, engine::GameObject* holder,
                                            float spacing);
    // The formula printer (grades 8 and 9): "%" breaks the line, a digit before "!" is raised.
    static engine::GameObject* printFormula(const GlyphSet& g, const std::string& text,
                                            engine::GameObject* holder, float spacingH, float spacingV,
                                            float scaleFactor);
    // Grade 7: digits of a positive whole number, on a new holder of scale 0.7.
    static engine::GameObject* printWholeNumber(const GlyphSet& g, int number,
                                                const engine::Vector3& startPosition, float spacing);
    // Grade 7: every non-letter takes the 27th character template.
    static engine::GameObject* printWord(const GlyphSet& g, const std::string& text,
                                         const engine::Vector3& startPosition, float spacing);
    // Characters other than "!".
    static int length(const std::string& text);
};

}  // namespace kit
