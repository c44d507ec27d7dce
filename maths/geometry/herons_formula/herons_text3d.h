#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "play/singleton/singleton.h"

namespace Class9::HeronsFormula {

// Which template a character of a row draws.
enum class GlyphKind {
    Character,
    Number,
    Power,
    Divition,
    Multiplication,
    Subtraction,
    Addition,
    Equal,
    DegreeSign,
    DecimalPoint,
    OpeningBracket,
    ClosingBracket
};

// One drawn character: its template, the advance sum it stands at and its line.
struct GlyphSlot {
    GlyphKind kind = GlyphKind::Character;
    int index = 0;  // letter or digit
    float sum = 0.f;
    int line = 0;
};

// Where each drawn character of `stringValue` goes; characters without a glyph only advance.
std::vector<GlyphSlot> planGlyphs(const std::string& stringValue);

// The stretch of a row a glyph fills, in the row's own units from its holder: a full-width glyph
// is centred on its advance sum (times 16), a half-width one (a point, a degree sign, a raised
// digit) fills the half cell after it, so that each stands clear of its neighbours. The scene's
// glyph templates stand at those centres.
struct GlyphSpan {
    float left = 0.f;
    float right = 0.f;
};
GlyphSpan glyphSpan(const GlyphSlot& slot);
// The stretch of a whole row of one line; both 0 for a row that draws nothing.
GlyphSpan rowSpan(const std::string& stringValue);

// Rows of glyph models built from text, for the Heron game's labels and answer numbers.
class Text3D : public Class9::Singleton<Text3D> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Characters =
        std::vector<engine::Ref<engine::GameObject>>(26);
    std::vector<engine::Ref<engine::GameObject>> Numbers = std::vector<engine::Ref<engine::GameObject>>(10);
    engine::Ref<engine::GameObject> Divition;
    engine::Ref<engine::GameObject> Multiplication;
    engine::Ref<engine::GameObject> Subtraction;
    engine::Ref<engine::GameObject> Addition;
    engine::Ref<engine::GameObject> Equal;
    engine::Ref<engine::GameObject> DegreeSign;
    engine::Ref<engine::GameObject> DecimalPoint;
    engine::Ref<engine::GameObject> OpeningBracket;
    engine::Ref<engine::GameObject> ClosingBracket;
    std::vector<engine::Ref<engine::GameObject>> Powers = std::vector<engine::Ref<engine::GameObject>>(10);

    // Lays the row out under `Holder` (a new object named after the text when null) and returns it.
    engine::GameObject* Print(const std::string& stringValue, float spacingH, float spacingV,
                              engine::GameObject* Holder);

    static void declare(engine::TypeBuilder<Text3D>& t);

  private:
    engine::GameObject* templateOf(const GlyphSlot& slot);
};

}  // namespace Class9::HeronsFormula
