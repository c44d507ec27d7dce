#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

// A one-line text entry. Pressing it focuses it; while focused it takes the text typed each
// frame (input().inputString()) at the caret, Backspace deletes the code point before the caret,
// Delete the one after, the arrows, Home and End move the caret, Return ends editing and Escape
// ends it with the text put back as it was. Pressing anywhere else ends editing too.
// Lengths (characterLimit) count UTF-16 code units, like the app's other texts; the caret
// counts code points.
class InputField : public Selectable {
  public:
    // Shows displayText(); the placeholder shows while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    // Shown for each character in password and PIN modes.
    std::string asteriskChar = "\u2022";
    float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps the caret on
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered by the content type and cut to the character limit; handlers run when the text
    // really changes.
    void setText(std::string value);
    void setTextWithoutNotify(std::string value);
    // The text as drawn: masked in password and PIN modes.
    std::string displayText() const;
    // Redraws the text component and the placeholder (after a content type change).
    void forceLabelUpdate();

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    // Whether the blinking caret is drawn now.
    bool caretVisible() const;

    unsigned handledPointerEvents() const override;
    void onPointerDown(PointerEventData& e) override;
    void onSelect() override;
    void onDeselect() override;
    void processKeyboard() override;
    void awake() override;
    void onDisable() override;

    static void declare(TypeBuilder<InputField>& t);

  private:
    bool accepts(const std::u32string& current, size_t at, char32_t c) const;
    std::string filtered(const std::string& value) const;
    void set(std::string value, bool notify);
    void insert(char32_t c);
    void erase(size_t at);
    void cancel();

    std::string text_;
    std::string original_;  // the text when editing began, for Escape
    bool focused_ = false;
    int caret_ = 0;
    double focusTime_ = 0.0;
};

}  // namespace engine
