/*
 * Checks the printers that turn numbers, words and formulas into rows of glyph objects copied from
 * templates and placed under a holder. The fixture registers one template per letter, digit and
 * sign, loads a scene with the printers, and the tests reach them through each class's Instance().
 * A test prints, reads the holder's children back as template names with local positions, and
 * compares that row with one worked out by hand. The order of the children counts as well as their
 * places, and a failed comparison writes out the row that was really made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "kit/text3d/register_text3d.h"
#include "kit/text3d/text3d.h"
#include "tests/kit/kit_fixture.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::Harness;

namespace {

// A glyph as the comparisons see it: the template's name and its place inside the holder. Depth is
// left out, so a wrong z would not fail a row.
struct Placed {
    std::string glyph;
    float x, y;
};

std::string describe(const std::vector<Placed>& list) {
    std::string s;
    for (const auto& p : list) s += p.glyph + "@(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s;
}

// Rows are compared index by index, so the same glyphs made in another order differ. The size
// check comes first because the loop reads b at a's indices. The tolerance is needed because
// places are sums of floats, such as 0.7 + 0.45.
bool same(const std::vector<Placed>& a, const std::vector<Placed>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].glyph != b[i].glyph || std::fabs(a[i].x - b[i].x) > 1e-4f ||
            std::fabs(a[i].y - b[i].y) > 1e-4f)
            return false;
    return true;
}

// A glyph template: a 3D text of one character at the origin ("Letter_A" is rotated, to see that
// copies keep their template's rotation).
std::string glyph(const std::string& name, const std::string& shown) {
    // The fragment brings its own leading comma, since it is spliced in straight after the name's
    // value; an empty one leaves the JSON valid.
    const std::string pose = name == "Letter_A" ? R"(, "transform": {"rotation": [0, 90, 0]})" : "";
    return R"({"objects": [{"id": 1, "name": ")" + name + "\"" + pose +
           R"(, "components": [{"type": "TextMesh", "fields": {"text": ")" + shown + R"("}}]}]})";
}

class Text3DTest : public ::testing::Test {
  protected:
    // The component types and the templates go in before loadScene, so they are in place when the
    // scene is read.
    void SetUp() override {
        kit_test::registerEngine();
        registerText3DComponents(engine::registry());
        for (char c = 'A'; c <= 'Z'; ++c)
            h.addResource(std::string("Letter_") + c, glyph(std::string("Letter_") + c, {c}));
        for (char c = '0'; c <= '9'; ++c) {
            h.addResource(std::string("Digit_") + c, glyph(std::string("Digit_") + c, {c}));
            // A Power_ template shows the same digit as its Digit_ twin, so only the template's
            // name tells a raised digit from a plain one in a row.
            h.addResource(std::string("Power_") + c, glyph(std::string("Power_") + c, {c}));
        }
        const char* signs[][2] = {{"Minus", "-"}, {"Plus", "+"},   {"Times", "*"}, {"Divide", "/"},
                                  {"Equal", "="}, {"Degree", "o"}, {"Point", "."}, {"Open", "("},
                                  {"Close", ")"}, {"Blank", "_"}};
        for (auto& s : signs) h.addResource(s[0], glyph(s[0], s[1]));
        kit_test::addFixture(h, "Printers", "text3d/printers.json");
        ASSERT_TRUE(h.loadScene("Printers"));
    }

    // The holder's glyphs in creation order, by template, at their place inside the holder.
    static std::vector<Placed> layout(const GameObject& holder) {
        std::vector<Placed> out;
        for (GameObject* c : holder.children()) {
            std::string n = c->name;
            // A copy carries its template's name plus "(Clone)", which is 7 characters; cutting it
            // off gives the name the expected rows use.
            if (n.ends_with("(Clone)")) n.resize(n.size() - 7);
            out.push_back({n, c->transform().localPosition.x, c->transform().localPosition.y});
        }
        return out;
    }

    Harness h;
};

TEST_F(Text3DTest, NumberPrinterPlacesDigitsSignPointAndDegreeForGrades6And8) {
    struct Case {
        float number;
        bool degree;
        float scale;
        std::string name;
        std::vector<Placed> glyphs;
    };
    // Digits stand 0.7 apart, and a point takes 0.45 on either side: 12.5 gives 0, 0.7, 1.15 and
    // 1.6. Zero places no digit, and 0.5 drops its leading zero, so the point lands at -0.25, as
    // if a digit stood at -0.7. The places are local to the holder, so the scale does not change
    // them.
    const Case cases[] = {
        {0.f, false, 10.f, "0", {}},
        {0.f, true, 10.f, "0", {{"Degree", -0.7f, 0.3f}}},
        {12.f, false, 10.f, "12", {{"Digit_1", 0.f, 0.f}, {"Digit_2", 0.7f, 0.f}}},
        {-3.f, false, 5.f, "-3", {{"Minus", -0.7f, 0.f}, {"Digit_3", 0.f, 0.f}}},
        {12.5f,
         false,
         1.f,
         "12.5",
         {{"Digit_1", 0.f, 0.f}, {"Digit_2", 0.7f, 0.f}, {"Point", 1.15f, -0.3f}, {"Digit_5", 1.6f, 0.f}}},
        {12.5f,
         true,
         1.f,
         "12.5",
         {{"Digit_1", 0.f, 0.f},
          {"Digit_2", 0.7f, 0.f},
          {"Point", 1.15f, -0.3f},
          {"Digit_5", 1.6f, 0.f},
          {"Degree", 2.1f, 0.3f}}},
        {1.05f,
         false,
         1.f,
         "1.05",
         {{"Digit_1", 0.f, 0.f}, {"Point", 0.45f, -0.3f}, {"Digit_0", 0.9f, 0.f}, {"Digit_5", 1.6f, 0.f}}},
        {0.5f, false, 1.f, "0.5", {{"Point", -0.25f, -0.3f}, {"Digit_5", 0.2f, 0.f}}},
    };
    using Printer = std::function<GameObject*(float, bool, Vector3, Quaternion, float)>;
    // The two classes share no type the test could hold, so a lambda puts each behind one
    // signature. The null holder makes the printer supply its own, and the final 1 is the normal
    // spacing.
    const std::pair<const char*, Printer> grades[] = {
        {"grade 6", [](float n, bool d, Vector3 at, Quaternion r,
                       float s) { return Class6::Text3D::Instance()->Print(n, d, at, r, s, nullptr, 1.f); }},
        {"grade 8", [](float n, bool d, Vector3 at, Quaternion r, float s) {
             return Class8::Text3D::Instance()->Print(n, d, at, r, s, nullptr, 1.f);
         }}};
    const Vector3 at(1.f, 2.f, 3.f);
    // The turn must end up on the holder alone: the expected rows stay level because they are read
    // in the holder's own space.
    const Quaternion turn = Quaternion::euler(0.f, 0.f, 30.f);
    for (const auto& [grade, print] : grades) {
        for (const Case& c : cases) {
            GameObject* holder = print(c.number, c.degree, at, turn, c.scale);
            // A null holder has to end the test here, as the checks below dereference it.
            ASSERT_NE(holder, nullptr);
            const std::string what = std::string(grade) + " " + c.name + (c.degree ? " in degrees" : "");
            EXPECT_EQ(holder->name, c.name) << what;
            EXPECT_TRUE(same(layout(*holder), c.glyphs)) << what << ": " << describe(layout(*holder));
            // The holder's scale is 0.07 times the one asked for, so 10 gives 0.7.
            EXPECT_NEAR(holder->transform().localScale.x, 0.07f * c.scale, 1e-6f) << what;
            EXPECT_EQ(holder->transform().position(), at) << what;
            EXPECT_EQ(holder->transform().rotation(), turn) << what;
        }
    }
}

// At spacing 1 this row would stand at 0, 0.45 and 0.9. Spacing 2 adds another 0.7 to each step,
// which makes 0.45 + 0.7 = 1.15 and then 1.15 + 1.15 = 2.3.
TEST_F(Text3DTest, SpacingWidensTheNumberRow) {
    GameObject* holder =
        Class8::Text3D::Instance()->Print(2.5f, false, {}, Quaternion::identity(), 1.f, nullptr, 2.f);
    EXPECT_TRUE(
        same(layout(*holder), {{"Digit_2", 0.f, 0.f}, {"Point", 1.15f, -0.3f}, {"Digit_5", 2.3f, 0.f}}))
        << describe(layout(*holder));
}

TEST_F(Text3DTest, NumbersWithoutPlainDigitsGiveTheHolderOnlyWithAWarning) {
    // A very small number, a very large one, NaN and infinity. Each still returns a scaled holder,
    // but without children: even the degree sign asked for here is left out.
    for (float n : {0.00001f, 123456789.f, std::nanf(""), INFINITY}) {
        // Clearing the log for each number makes the warning count below belong to that number
        // alone.
        h.log().clear();
        GameObject* holder =
            Class6::Text3D::Instance()->Print(n, true, {}, Quaternion::identity(), 10.f, nullptr, 1.f);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->childCount(), 0u) << holder->name;
        EXPECT_NEAR(holder->transform().localScale.x, 0.7f, 1e-6f) << holder->name;
        EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u) << holder->name;
    }
}

TEST_F(Text3DTest, CopiesKeepTheirTemplatesRotationAndGoUnderAGivenHolder) {
    // The holder passed in is itself returned, not a new one. It is not turned, so the copy's
    // world rotation can be compared directly with its template's 90 degrees about y.
    GameObject& mine = h.world().createObject("Mine");
    GameObject* holder = Class8::Text3D::Instance()->Print("a", Vector3(), &mine, 1.f);
    EXPECT_EQ(holder, &mine);
    ASSERT_EQ(mine.childCount(), 1u);
    EXPECT_EQ(mine.child(0).transform().rotation(), Quaternion::euler(0.f, 90.f, 0.f));
}

// Characters stand 6 apart and lower case uses the capital's template. The space has no glyph here
// and logs one error, but still takes its 6: with the start at x = 1, b lands at 1 + 12 = 13.
TEST_F(Text3DTest, LetterPrinterKeepsThePlaceOfASkippedCharacterForGrades6And8) {
    for (int grade : {6, 8}) {
        h.log().clear();
        const Vector3 at(1.f, 0.f, 0.f);
        GameObject* holder = grade == 6 ? Class6::Text3D::Instance()->Print("a b", at, nullptr, 1.f)
                                        : Class8::Text3D::Instance()->Print("a b", at, nullptr, 1.f);
        // The start position enters the glyphs' places and the holder's.
        EXPECT_TRUE(same(layout(*holder), {{"Letter_A", 1.f, 0.f}, {"Letter_B", 13.f, 0.f}}))
            << grade << ": " << describe(layout(*holder));
        EXPECT_EQ(holder->transform().position(), at);
        EXPECT_NEAR(holder->transform().localScale.x, 0.1f, 1e-6f);
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "Please Pass all Alphabetical Values"));
    }
}

// Most signs advance the row by 6; a raised digit, the point and the degree sign advance it by 3.
// The mark after a digit raises it and takes no room itself, so x2!+y gives 6, 9, 15 and 21.
TEST_F(Text3DTest, FormulaPrinterRaisesDigitsBreaksLinesAndAdvancesForGrades8And9) {
    struct Case {
        std::string text;
        // Multiplies the drop of 10 per line: the line after % sits at -10 with 1 and at -20 with
        // 2, and its x starts again at 6.
        float spacingV;
        std::vector<Placed> glyphs;
    };
    // Less obvious rows: in "2!" the digit opens the text and stays a plain Digit_2; a question
    // mark places nothing but moves on by 3, so b stands at 6 + 3 + 6 = 15; an apostrophe gives
    // the degree sign.
    const Case cases[] = {
        {"x2!+y",
         1.f,
         {{"Letter_X", 6.f, 0.f}, {"Power_2", 9.f, 0.f}, {"Plus", 15.f, 0.f}, {"Letter_Y", 21.f, 0.f}}},
        {"ab%cd",
         1.f,
         {{"Letter_A", 6.f, 0.f},
          {"Letter_B", 12.f, 0.f},
          {"Letter_C", 6.f, -10.f},
          {"Letter_D", 12.f, -10.f}}},
        {"ab%cd",
         2.f,
         {{"Letter_A", 6.f, 0.f},
          {"Letter_B", 12.f, 0.f},
          {"Letter_C", 6.f, -20.f},
          {"Letter_D", 12.f, -20.f}}},
        {"2!", 1.f, {{"Digit_2", 6.f, 0.f}}},
        {"a?b", 1.f, {{"Letter_A", 6.f, 0.f}, {"Letter_B", 15.f, 0.f}}},
        {"(3.5')",
         1.f,
         {{"Open", 6.f, 0.f},
          {"Digit_3", 12.f, 0.f},
          {"Point", 15.f, 0.f},
          {"Digit_5", 21.f, 0.f},
          {"Degree", 24.f, 0.f},
          {"Close", 30.f, 0.f}}},
        {"7-1=6/2*3",
         1.f,
         {{"Digit_7", 6.f, 0.f},
          {"Minus", 12.f, 0.f},
          {"Digit_1", 18.f, 0.f},
          {"Equal", 24.f, 0.f},
          {"Digit_6", 30.f, 0.f},
          {"Divide", 36.f, 0.f},
          {"Digit_2", 42.f, 0.f},
          {"Times", 48.f, 0.f},
          {"Digit_3", 54.f, 0.f}}},
    };
    for (int grade : {8, 9}) {
        for (const Case& c : cases) {
            GameObject* holder =
                grade == 8 ? Class8::Text3D::Instance()->Print(c.text, nullptr, 1.f, c.spacingV, 2.f)
                           : Class9::Text3D::Instance()->Print(c.text, nullptr, 1.f, c.spacingV, 2.f);
            EXPECT_EQ(holder->name, c.text);
            EXPECT_TRUE(same(layout(*holder), c.glyphs))
                << grade << " " << c.text << ": " << describe(layout(*holder));
            // The last argument is the scale, and the holder gets a tenth of it: 2 gives 0.2.
            EXPECT_NEAR(holder->transform().localScale.x, 0.2f, 1e-6f);
        }
    }
    // The raising mark is not counted: five characters give 4, and a text of nothing but marks
    // gives 0.
    EXPECT_EQ(Class9::Text3D::Instance()->GetLength("x2!+y"), 4);
    EXPECT_EQ(Class8::Text3D::Instance()->GetLength("!!"), 0);
}

TEST_F(Text3DTest, TheHoldersXEntersFormulaGlyphsButNotItsHeight) {
    GameObject& mine = h.world().createObject("Mine");
    // Both x and y are non-zero so that each axis shows separately whether the holder's place was
    // used. Had the height entered as well, the local y would be 0 instead of -5.
    mine.transform().setPosition({2.f, 5.f, 0.f});
    Class9::Text3D::Instance()->Print("a", &mine, 1.f, 1.f, 1.f);
    ASSERT_EQ(mine.childCount(), 1u);
    // Made at world (6 + 2, 0); the holder keeps its place, so inside it the glyph sits at (6, -5).
    EXPECT_EQ(mine.child(0).transform().localPosition, Vector3(6.f, -5.f, 0.f));
    EXPECT_EQ(mine.transform().position(), Vector3(2.f, 5.f, 0.f));
}

// Unlike the letter printer of grades 6 and 8, the start position goes to the holder alone, so the
// first glyph stays at 0. The optional last argument widens the steps: 0.7 becomes 1.4 for digits
// and 6 becomes 12 for letters. Zero and negative numbers give a holder without glyphs.
TEST_F(Text3DTest, Grade7PrintsPositiveWholeNumbersAndWordsWithItsBlankGlyph) {
    Class7::Text3D* p = Class7::Text3D::Instance();
    GameObject* n = p->PrintNumber(305, {1.f, 0.f, 0.f});
    EXPECT_EQ(n->name, "305");
    EXPECT_TRUE(same(layout(*n), {{"Digit_3", 0.f, 0.f}, {"Digit_0", 0.7f, 0.f}, {"Digit_5", 1.4f, 0.f}}));
    EXPECT_NEAR(n->transform().localScale.x, 0.7f, 1e-6f);
    EXPECT_EQ(n->transform().position(), Vector3(1.f, 0.f, 0.f));
    EXPECT_TRUE(same(layout(*p->PrintNumber(12, {}, 2.f)), {{"Digit_1", 0.f, 0.f}, {"Digit_2", 1.4f, 0.f}}));
    EXPECT_EQ(p->PrintNumber(0, {})->childCount(), 0u);
    GameObject* neg = p->PrintNumber(-4, {});
    EXPECT_EQ(neg->name, "-4");
    EXPECT_EQ(neg->childCount(), 0u);

    GameObject* w = p->PrintWord("a b", {});
    EXPECT_TRUE(same(layout(*w), {{"Letter_A", 0.f, 0.f}, {"Blank", 6.f, 0.f}, {"Letter_B", 12.f, 0.f}}))
        << describe(layout(*w));
    EXPECT_TRUE(same(layout(*p->PrintWord("ab", {}, 2)), {{"Letter_A", 0.f, 0.f}, {"Letter_B", 12.f, 0.f}}));
    // Without the 27th template a blank places nothing and the word goes on.
    p->Characters.resize(26);
    // B stays at 12, so the missing blank still uses up its 6.
    EXPECT_TRUE(same(layout(*p->PrintWord("a b", {})), {{"Letter_A", 0.f, 0.f}, {"Letter_B", 12.f, 0.f}}));
}

TEST_F(Text3DTest, EmptyTemplateSlotsPlaceNothingAndTheLayoutGoesOn) {
    Class8::Text3D* p = Class8::Text3D::Instance();
    // This leaves templates for 0 to 4 only, so the 7 and the 5 of 71.5 have none, and neither has
    // the point. The 1 keeps its place at 0.7, after the gap left by the 7.
    p->Numbers.resize(5);
    p->DecimalPoint = nullptr;
    GameObject* holder = p->Print(71.5f, false, {}, Quaternion::identity(), 1.f, nullptr, 1.f);
    EXPECT_TRUE(same(layout(*holder), {{"Digit_1", 0.7f, 0.f}})) << describe(layout(*holder));
}

TEST_F(Text3DTest, Grade8PrintsItsStringValuesAtStart) {
    // Checked before the first step, to show that loading alone prints nothing and that the texts
    // appear once the step has run the start hooks.
    EXPECT_EQ(h.find("1+2"), nullptr);
    h.step();
    GameObject* sum = h.find("1+2");
    ASSERT_NE(sum, nullptr);
    EXPECT_TRUE(same(layout(*sum), {{"Digit_1", 6.f, 0.f}, {"Plus", 12.f, 0.f}, {"Digit_2", 18.f, 0.f}}));
    GameObject* two = h.find("x%y");
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(same(layout(*two), {{"Letter_X", 6.f, 0.f}, {"Letter_Y", 6.f, -10.f}}));
    EXPECT_EQ(two->transform().position(), Vector3());
}

}  // namespace
