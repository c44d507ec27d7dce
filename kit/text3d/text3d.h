/*
 * Declares the components that turn numbers, words and formulas into 3D objects. Template objects
 * sit in the fields, the print operations lay out copies of them, and the caller gets back the
 * holder that carries the copies. A glyphs method, private or inherited from FormulaGlyphs, links
 * the fields to the shared layout.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "kit/text3d/text3d_layout.h"
#include "play/singleton/singleton.h"

// Each grade's 3D text printer over its own singleton base and the one layout of kit::Text3DLayout;
// the grades differ in their operations and template fields only.

namespace Class6 {
class Text3D : public Singleton<Text3D> {
  public:
    // Indexed by place in the alphabet, with both cases alike: 'C' and 'c' take entry 2.
    kit::GlyphList Characters;
    // Entry d is the template of digit d, so the order must run from 0 to 9.
    kit::GlyphList Numbers;
    kit::Glyph NegativeSign;
    kit::Glyph DegreeSign;
    kit::Glyph DecimalPoint;

    // A null Holder makes a new object named after the number. Infinity, NaN and values written
    // with an exponent give a warning and add no glyphs.
    engine::GameObject* Print(float number, bool isInDegree, engine::Vector3 startPosition,
                              engine::Quaternion rotation, float scale, engine::GameObject* Holder,
                              float spacing);
    engine::GameObject* Print(const std::string& stringValue, engine::Vector3 startPosition,
                              engine::GameObject* Holder, float spacing);

    static void declare(engine::TypeBuilder<Text3D>& t);

  private:
    kit::GlyphSet glyphs() const;
};
}  // namespace Class6

namespace Class7 {
class Text3D : public Singleton<Text3D> {
  public:
    // Entry 26, after the letters, is used by PrintWord for each non-letter.
    kit::GlyphList Characters;
    kit::GlyphList Numbers;

    // A number of 0 or below returns a holder without digits.
    engine::GameObject* PrintNumber(int number, engine::Vector3 startPosition);
    engine::GameObject* PrintNumber(int number, engine::Vector3 startPosition, float spacing);
    engine::GameObject* PrintWord(const std::string& stringValue, engine::Vector3 startPosition);
    engine::GameObject* PrintWord(const std::string& stringValue, engine::Vector3 startPosition, int spacing);

    static void declare(engine::TypeBuilder<Text3D>& t);

  private:
    kit::GlyphSet glyphs() const;
};
}  // namespace Class7

namespace kit {
// The formula printer's templates, shared by the grade 8 and grade 9 copies.
struct FormulaGlyphs {
    GlyphList Characters;
    GlyphList Numbers;
    Glyph Divition;
    Glyph Multiplication;
    // Becomes the set's minus, so it serves both as the sign of a negative number and as "-" in a
    // formula.
    Glyph Subtraction;
    Glyph Addition;
    Glyph Equal;
    // In a formula the apostrophe selects this template.
    Glyph DegreeSign;
    Glyph DecimalPoint;
    // Round, square and curly brackets all use this template and ClosingBracket.
    Glyph OpeningBracket;
    Glyph ClosingBracket;
    // Raised digits, indexed like Numbers.
    GlyphList Powers;

    GlyphSet glyphs() const;
};
}  // namespace kit

namespace Class8 {
class Text3D : public Singleton<Text3D>, public kit::FormulaGlyphs {
  public:
    // Formulas that start prints, one new holder for each.
    std::vector<std::string> stringVals;

    void start() override;

    engine::GameObject* Print(float number, bool isInDegree, engine::Vector3 startPosition,
                              engine::Quaternion rotation, float scale, engine::GameObject* Holder,
                              float spacing);
    engine::GameObject* Print(const std::string& stringValue, engine::Vector3 startPosition,
                              engine::GameObject* Holder, float spacing);
    engine::GameObject* Print(const std::string& stringValue, engine::GameObject* Holder, float spacingH,
                              float spacingV, float ScaleFactor);
    int GetLength(const std::string& value) const;

    static void declare(engine::TypeBuilder<Text3D>& t);
};
}  // namespace Class8

namespace Class9 {
// Shares grade 8's templates but offers the formula version of Print alone.
class Text3D : public Singleton<Text3D>, public kit::FormulaGlyphs {
  public:
    engine::GameObject* Print(const std::string& stringValue, engine::GameObject* Holder, float spacingH,
                              float spacingV, float ScaleFactor);
    int GetLength(const std::string& value) const;

    static void declare(engine::TypeBuilder<Text3D>& t);
};
}  // namespace Class9
