// Texts from scene data are bounded at load, and best fit halves its size range.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

using engine::Text;

namespace {

// Needs the UiTest set-up, which registers the UI components that the scene data below names by
// type.
class TextBounds : public UiTest {};

// Pastes `fields` into the scene unescaped, so a caller passes a complete JSON object, and a text
// with quotes or backslashes must already be escaped. With `active` false the label starts hidden
// while its canvas stays active.
std::string sceneWithText(const std::string& fields, bool active = true) {
    return R"({"scene": "Words", "objects": [
      {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
      {"id": 2, "name": "Label", "parent": 1, "active": )" +
           std::string(active ? "true" : "false") + R"(, "rect": {"size": [200, 40]},
       "components": [{"type": "Text", "fields": )" +
           fields + "}]}]}";
}

// Each case lists the fields it expects to be reported, and the error count must equal the length
// of that list, so a report about a field within its bounds fails the case as well as a missing
// one.
TEST_F(TextBounds, OversizedTextsAndSizesAreCutAtLoadWithAnErrorNamingTheField) {
    struct Case {
        const char* name;
        std::string fields;
        size_t length;  // of the text after load
        int fontSize, minSize, maxSize;
        std::vector<std::string> fieldsNamed;
    };
    const std::string huge(1 << 20, 'x');
    // A text cut at the limit falls back to the start of a character, never through one.
    const std::string accents = std::string(Text::kMaxLength - 1, 'a') + "\xC3\xA9\xC3\xA9";
    // Where a case leaves a size out, the expected 14, 10 and 40 are the component's defaults. The
    // accented text has kMaxLength - 1 single bytes and then two characters of two bytes each, so
    // the limit falls after the first byte of the first accent. Dropping that half character
    // leaves kMaxLength - 1 bytes.
    const Case cases[] = {
        {"within every bound",
         R"({"text": "Hello", "fontSize": 512, "bestFit": true, "resizeTextMinSize": 1, "resizeTextMaxSize": 512})",
         5,
         512,
         1,
         512,
         {}},
        {"a megabyte of text", R"({"text": ")" + huge + R"("})", Text::kMaxLength, 14, 10, 40, {"text"}},
        {"cut between characters",
         R"({"text": ")" + accents + R"("})",
         Text::kMaxLength - 1,
         14,
         10,
         40,
         {"text"}},
        {"one byte over",
         R"({"text": ")" + std::string(Text::kMaxLength + 1, 'y') + R"("})",
         Text::kMaxLength,
         14,
         10,
         40,
         {"text"}},
        {"best fit up to two billion",
         R"({"text": "Hi", "bestFit": true, "resizeTextMinSize": 0, "resizeTextMaxSize": 2000000000})",
         2,
         14,
         1,
         512,
         {"resizeTextMinSize", "resizeTextMaxSize"}},
        {"sizes just outside",
         R"({"fontSize": 513, "resizeTextMinSize": -7, "resizeTextMaxSize": 513})",
         0,
         512,
         1,
         512,
         {"fontSize", "resizeTextMinSize", "resizeTextMaxSize"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One harness serves all the cases, so without this the errors of earlier cases would be
        // added to the count below.
        h.log().clear();
        h.addScene("Words", sceneWithText(c.fields));
        ASSERT_TRUE(h.loadScene("Words"));
        Text* t = h.find("Label")->getComponent<Text>();
        ASSERT_NE(t, nullptr);
        // size() counts bytes, not characters, and the limit is in bytes too.
        EXPECT_EQ(t->text.size(), c.length);
        EXPECT_EQ(t->fontSize, c.fontSize);
        EXPECT_EQ(t->resizeTextMinSize, c.minSize);
        EXPECT_EQ(t->resizeTextMaxSize, c.maxSize);
        EXPECT_EQ(h.log().count(engine::LogLevel::Error), c.fieldsNamed.size());
        for (const std::string& field : c.fieldsNamed)
            EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "'Label': field " + field + " is"))
                << field;
    }
}

TEST_F(TextBounds, AHiddenTextIsBoundedWhenItIsShownAndSetTextIsBoundedToo) {
    h.addScene("Words",
               sceneWithText(R"({"text": ")" + std::string(Text::kMaxLength * 3, 'z') + R"("})", false));
    ASSERT_TRUE(h.loadScene("Words"));
    engine::GameObject* label = h.find("Canvas")->findDescendant("Label");
    ASSERT_NE(label, nullptr);
    // The log is not cleared between load and activation, so the single error counted below covers
    // both: the cut is reported once, not at each stage.
    label->setActive(true);
    Text* t = label->getComponent<Text>();
    EXPECT_EQ(t->text.size(), Text::kMaxLength);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);

    h.log().clear();
    // The message checked below gives the length before the cut. Twice the limit is 32768, so
    // kMaxLength is 16384.
    t->setText(std::string(Text::kMaxLength * 2, 'q'));
    EXPECT_EQ(t->text, std::string(Text::kMaxLength, 'q'));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "'Label': field text is 32768 bytes long"));
}

// The search takes its fitting test as a callback, so no text, font or harness is needed here. The
// callback is monotone: once a size fails, all larger ones fail too, which halving relies on.
TEST(BestFit, HalvesTheRangeAndFindsTheLargestSizeThatFits) {
    struct Case {
        int minSize, maxSize, largestFitting;  // sizes above it do not fit; below min nothing fits
        int expected;
    };
    // When even the minimum does not fit, the minimum is still the answer: 10..40 with a largest
    // fitting size of 3 gives 10.
    const Case cases[] = {
        {10, 40, 25, 25},        {10, 40, 40, 40}, {10, 40, 10, 10},
        {10, 40, 3, 10},         {10, 10, 10, 10}, {10, 10, 3, 10},
        {1, 512, 511, 511},      {1, 512, 2, 2},   {1, 2000000000, 1999999999, 1999999999},
        {1, 2000000000, 77, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minSize) + ".." + std::to_string(c.maxSize) + " fits to " +
                     std::to_string(c.largestFitting));
        int calls = 0;
        int found = engine::largestFittingSize(c.minSize, c.maxSize, [&](int size) {
            ++calls;
            EXPECT_GE(size, c.minSize);
            EXPECT_LE(size, c.maxSize);
            return size <= c.largestFitting;
        });
        EXPECT_EQ(found, c.expected);
        // ceil(log2(range + 1)) tries at most.
        int bound = 0;
        // Counts halvings, rounding up. For 10..40 the span goes 31, 16, 8, 4, 2, 1, which allows
        // 5 tries; 1..512 allows 9 and 1..2000000000 allows 31. A range of one size allows none,
        // so 10..10 must be answered without calling the callback.
        for (long long span = static_cast<long long>(c.maxSize) - c.minSize + 1; span > 1;
             span = (span + 1) / 2)
            ++bound;
        EXPECT_LE(calls, bound);
    }
}

}  // namespace
