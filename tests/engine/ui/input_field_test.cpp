/*
 * Drives a text field through focus, typing, caret movement, masking and the ways an edit can end.
 * Keys are simulated against a scene in which the field owns a text label and a hint, and the
 * tests compare the stored text with what the label shows. Value changes are collected in a list
 * by a code listener, while the end of an edit is reported through scene data to the recorder.
 * Typing needs a click on the field first; setText works without focus.
 */
#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "ui_fixture.h"

using engine::ContentType;
using engine::InputField;
using engine::KeyCode;
using engine::Vector2;

namespace {

class Typing : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The limit of 5 is set here for the tests that don't override it. With "dynamic" the
        // onEndEdit call receives the field's text instead of a fixed argument, so ending an edit
        // on abc records "Words abc".
        h.addScene("Login", R"({"scene": "Login", "objects": [
            {"id": 1, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
            {"id": 2, "name": "User", "parent": 1, "rect": {"size": [300, 40]}, "components": [
                {"type": "Image"},
                {"type": "InputField", "fields": {"textComponent": {"ref": 3, "component": "Text"},
                 "placeholder": {"ref": 4, "component": "Text"}, "characterLimit": 5,
                 "onEndEdit": [{"target": {"ref": 5, "component": "Test.Recorder"}, "op": "Words",
                                "dynamic": true}]}}]},
            {"id": 3, "name": "UserText", "parent": 2, "rect": {"size": [280, 40]}, "components": [{"type": "Text"}]},
            {"id": 4, "name": "Hint", "parent": 2, "rect": {"size": [280, 40]},
             "components": [{"type": "Text", "fields": {"text": "User name"}}]},
            {"id": 5, "name": "Log", "components": [{"type": "Test.Recorder"}]}]})");
        ASSERT_TRUE(h.loadScene("Login"));
        field = h.find("User")->getComponent<InputField>();
        // Added after loading, so the list starts with changes made by the test itself.
        field->onValueChanged.addListener([this](std::string t) { changes.push_back(t); });
    }
    // Reads the label object rather than the field, which proves that the text was really passed
    // on for display.
    std::string shown() { return h.find("UserText")->getComponent<engine::Text>()->text; }
    bool hintShown() { return h.find("Hint")->getComponent<engine::Text>()->enabled(); }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    const Vector2 on{400, 300};
};

TEST_F(Typing, TypedTextObeysTheLimitAndReturnEndsEditing) {
    h.type("ab");
    EXPECT_EQ(field->text(), "") << "nothing is typed into a field without focus";
    EXPECT_TRUE(hintShown());

    h.click(on);
    ASSERT_TRUE(field->isFocused());
    h.type("abcdefg");
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_EQ(shown(), "abcde");
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(field->caretPosition(), 5);
    // One call per accepted character: f and g exceed the limit of 5 and add no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "abcd", "abcde"}));

    h.pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "abcd");
    // The limit counts UTF-16 units: é fits as the fifth, the emoji (two units) does not.
    h.type("\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(field->text(), "abcd\xC3\xA9");
    h.pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "abcd") << "Backspace takes a whole code point";
    // The caret goes from 4 to 3, so X lands between c and d; the result is again five units long
    // and fits the limit.
    h.pressKey(KeyCode::LeftArrow);
    h.type("X");
    EXPECT_EQ(field->text(), "abcXd") << "typing goes in at the caret";

    // Typing, deleting and moving the caret must not report an end of editing; Return is the first
    // thing that does.
    EXPECT_TRUE(Recorder::calls().empty());
    h.pressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Recorder::calls(), std::vector<std::string>{"Words abcXd"});
    h.type("zz");
    EXPECT_EQ(field->text(), "abcXd");
}

TEST_F(Typing, PasswordModeShowsDots) {
    field->contentType = ContentType::Password;
    h.click(on);
    h.type("pw1");
    // Masking affects the display only: the stored text stays pw1 while one bullet is shown per
    // character.
    EXPECT_EQ(field->text(), "pw1");
    EXPECT_EQ(field->displayText(), "\u2022\u2022\u2022");
    EXPECT_EQ(shown(), "\u2022\u2022\u2022");
    // Showing the password: a change of type takes effect at the next label update.
    field->contentType = ContentType::Standard;
    field->forceLabelUpdate();
    EXPECT_EQ(shown(), "pw1");
}

TEST_F(Typing, PressingElsewhereOrEscapeEndsEditing) {
    h.click(on);
    h.type("abc");
    // The field covers x 250..550 and y 280..320, so (20, 20) is a press outside it.
    h.click({20, 20});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Recorder::calls(), std::vector<std::string>{"Words abc"});

    h.click(on);
    h.type("de");
    // The text kept from the previous edit is what Escape returns to: abc became abcde during this
    // focus, and the two new letters are dropped.
    h.pressKey(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "abc") << "Escape puts the text back";
    EXPECT_EQ(Recorder::calls().back(), "Words abc");

    field->setInteractable(false);
    h.click(on);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(Typing, ContentTypesFilterText) {
    // Zero lifts the limit. With 5 still in force the longer samples, such as the six characters
    // of the first case, would be cut and the filter could not be judged alone.
    field->characterLimit = 0;
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
        const char* display;
    };
    // Filtering drops single characters and keeps the rest. In -12a3-4 the minus counts only at
    // the front, giving -1234; -1.2.3x keeps its first point, giving -1.23; the address loses the
    // doubled dot, the second @ and the space. Pin keeps digits and is also masked on display.
    const Case cases[] = {
        {ContentType::Standard, "a b_c!", "a b_c!", "a b_c!"},
        {ContentType::IntegerNumber, "-12a3-4", "-1234", "-1234"},
        {ContentType::DecimalNumber, "-1.2.3x", "-1.23", "-1.23"},
        {ContentType::Alphanumeric, "a b_c1", "abc1", "abc1"},
        {ContentType::Pin, "12ab34", "1234", "\u2022\u2022\u2022\u2022"},
        {ContentType::EmailAddress, "a..b@@c.d e", "a.b@c.de", "a.b@c.de"},
    };
    for (const auto& c : cases) {
        // Emptied before the type changes, so no text from the previous case meets the new filter.
        field->setText("");
        field->contentType = c.type;
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(field->displayText(), c.display) << c.typed;
    }
    changes.clear();
    field->setText("a.b@c.de");
    EXPECT_TRUE(changes.empty()) << "setting the same text is no change";
}

}  // namespace
