/*
 * Gives the printers of four grades their public operations, which are thin calls into
 * Text3DLayout. A printer gathers pointers to its own template fields in a GlyphSet, passes that
 * on with the caller's arguments and returns the holder that the layout filled. The declare
 * methods bind the fields to names for the engine. Grades 8 and 9 share one set of templates and
 * one field list, so a change there reaches both.
 */
#include "kit/text3d/text3d.h"

using kit::Text3DLayout;

namespace kit {

// The set points into this object and copies nothing, so it is good only while the object lives.
// The printers build a new one for each call.
GlyphSet FormulaGlyphs::glyphs() const {
    GlyphSet g;
    g.characters = &Characters;
    g.numbers = &Numbers;
    g.powers = &Powers;
    g.minus = &Subtraction;
    g.degree = &DegreeSign;
    g.point = &DecimalPoint;
    g.divide = &Divition;
    g.multiply = &Multiplication;
    g.add = &Addition;
    g.equal = &Equal;
    g.open = &OpeningBracket;
    g.close = &ClosingBracket;
    return g;
}

// A template because the builder is typed by the component, while the fields come from its base
// FormulaGlyphs.
template <class T>
void declareFormulaGlyphs(engine::TypeBuilder<T>& t) {
    t.field("Characters", &T::Characters)
        .field("Numbers", &T::Numbers)
        .field("Divition", &T::Divition)
        .field("Multiplication", &T::Multiplication)
        .field("Subtraction", &T::Subtraction)
        .field("Addition", &T::Addition)
        .field("Equal", &T::Equal)
        .field("DegreeSign", &T::DegreeSign)
        .field("DecimalPoint", &T::DecimalPoint)
        .field("OpeningBracket", &T::OpeningBracket)
        .field("ClosingBracket", &T::ClosingBracket)
        .field("Powers", &T::Powers);
}

}  // namespace kit

// ---- grade 6 ----

kit::GlyphSet Class6::Text3D::glyphs() const {
    // Fills just what the number and letter printers read; powers and the operators stay null.
    kit::GlyphSet g;
    g.characters = &Characters;
    g.numbers = &Numbers;
    g.minus = &NegativeSign;
    g.degree = &DegreeSign;
    g.point = &DecimalPoint;
    return g;
}

// The layout multiplies scale by 0.07, so a scale of 1 gives the holder a local scale of 0.07.
engine::GameObject* Class6::Text3D::Print(float number, bool isInDegree, engine::Vector3 startPosition,
                                          engine::Quaternion rotation, float scale,
                                          engine::GameObject* Holder, float spacing) {
    return Text3DLayout::printNumber(glyphs(), number, isInDegree, startPosition, rotation, scale, Holder,
                                     spacing);
}

// Unlike the number version, this one leaves the holder's rotation alone and fixes its scale at
// 0.1.
engine::GameObject* Class6::Text3D::Print(const std::string& stringValue, engine::Vector3 startPosition,
                                          engine::GameObject* Holder, float spacing) {
    return Text3DLayout::printLetters(glyphs(), stringValue, startPosition, Holder, spacing);
}

void Class6::Text3D::declare(engine::TypeBuilder<Text3D>& t) {
    t.field("Characters", &Text3D::Characters)
        .field("Numbers", &Text3D::Numbers)
        .field("NegativeSign", &Text3D::NegativeSign)
        .field("DegreeSign", &Text3D::DegreeSign)
        .field("DecimalPoint", &Text3D::DecimalPoint);
}

// ---- grade 7 ----

kit::GlyphSet Class7::Text3D::glyphs() const {
    // Whole numbers and words read these two lists and nothing else.
    kit::GlyphSet g;
    g.characters = &Characters;
    g.numbers = &Numbers;
    return g;
}

engine::GameObject* Class7::Text3D::PrintNumber(int number, engine::Vector3 startPosition) {
    return PrintNumber(number, startPosition, 1.f);
}

// Takes no holder: each call makes a new object, named after the number, and returns it.
engine::GameObject* Class7::Text3D::PrintNumber(int number, engine::Vector3 startPosition, float spacing) {
    return Text3DLayout::printWholeNumber(glyphs(), number, startPosition, spacing);
}

// Spacing 1 sets letters 6 units apart, which the holder's scale of 0.1 turns into 0.6.
engine::GameObject* Class7::Text3D::PrintWord(const std::string& stringValue, engine::Vector3 startPosition) {
    return PrintWord(stringValue, startPosition, 1);
}

engine::GameObject* Class7::Text3D::PrintWord(const std::string& stringValue, engine::Vector3 startPosition,
                                              int spacing) {
    // An int allows whole multiples only: 2 gives steps of 12 before scaling.
    return Text3DLayout::printWord(glyphs(), stringValue, startPosition, static_cast<float>(spacing));
}

void Class7::Text3D::declare(engine::TypeBuilder<Text3D>& t) {
    t.field("Characters", &Text3D::Characters).field("Numbers", &Text3D::Numbers);
}

// ---- grade 8 ----

void Class8::Text3D::start() {
    // Five arguments select the formula version of Print, so "%" and "!" have their special
    // meaning in these strings. With a null holder, each string gets a new object named after it.
    for (const std::string& s : stringVals) Print(s, nullptr, 1.f, 1.f, 1.f);
}

engine::GameObject* Class8::Text3D::Print(float number, bool isInDegree, engine::Vector3 startPosition,
                                          engine::Quaternion rotation, float scale,
                                          engine::GameObject* Holder, float spacing) {
    return Text3DLayout::printNumber(glyphs(), number, isInDegree, startPosition, rotation, scale, Holder,
                                     spacing);
}

engine::GameObject* Class8::Text3D::Print(const std::string& stringValue, engine::Vector3 startPosition,
                                          engine::GameObject* Holder, float spacing) {
    return Text3DLayout::printLetters(glyphs(), stringValue, startPosition, Holder, spacing);
}

// A given Holder keeps its position and rotation, but its local scale is overwritten with 0.1 *
// ScaleFactor.
engine::GameObject* Class8::Text3D::Print(const std::string& stringValue, engine::GameObject* Holder,
                                          float spacingH, float spacingV, float ScaleFactor) {
    return Text3DLayout::printFormula(glyphs(), stringValue, Holder, spacingH, spacingV, ScaleFactor);
}

// A count of characters, not a width: spaces and "%" count too, and "x2!" gives 2.
int Class8::Text3D::GetLength(const std::string& value) const {
    return Text3DLayout::length(value);
}

void Class8::Text3D::declare(engine::TypeBuilder<Text3D>& t) {
    kit::declareFormulaGlyphs(t);
    t.field("stringVals", &Text3D::stringVals);
}

// ---- grade 9 ----

engine::GameObject* Class9::Text3D::Print(const std::string& stringValue, engine::GameObject* Holder,
                                          float spacingH, float spacingV, float ScaleFactor) {
    // The inherited glyphs method supplies the set, so equal templates and arguments give the same
    // layout as in grade 8.
    return Text3DLayout::printFormula(glyphs(), stringValue, Holder, spacingH, spacingV, ScaleFactor);
}

int Class9::Text3D::GetLength(const std::string& value) const {
    return Text3DLayout::length(value);
}

void Class9::Text3D::declare(engine::TypeBuilder<Text3D>& t) {
    kit::declareFormulaGlyphs(t);
}
