/*
 * Edits one line of text from the keyboard while focused and mirrors it into a label. The setters,
 * insert and erase all end in set, which filters the text, refreshes the label and then calls
 * handlers. The text is stored as UTF-8 but caret_ counts code points, so edits convert to UTF-32
 * and back. An edit runs from activateInputField, which remembers the text for cancel, to
 * deactivateInputField, which fires onEndEdit. Handlers can end editing midway, so processKeyboard
 * checks the focus again as it goes.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/math/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

std::u32string toU32(const std::string& s) {
    auto cps = codePoints(s);
    return std::u32string(cps.begin(), cps.end());
}

std::string toUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) appendCodePoint(out, c);
    return out;
}

// Code points above 0xFFFF take a surrogate pair in UTF-16, so such a character uses up two of
// characterLimit.
size_t utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

bool asciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool asciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Decides whether c may be inserted into s before position at, which must not exceed the size of
// s. It judges against the text as it stands, so the answer depends on the position as well as the
// character.
bool InputField::accepts(const std::u32string& s, size_t at, char32_t c) const {
    if (c < 0x20 || c == 0x7F) return false;  // one line, no control characters
    if (characterLimit > 0) {
        size_t units = 0;
        for (char32_t k : s) units += utf16Units(k);
        // With a limit of 3, "ab" still takes a "c" but not a character of two units.
        if (units + utf16Units(c) > static_cast<size_t>(characterLimit)) return false;
    }
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            if (c == '-') return at == 0 && s.find(U'-') == std::u32string::npos;
            // Refuses a digit in front of an existing minus, which would turn "-12" into "5-12".
            return asciiDigit(c) && !(at == 0 && !s.empty() && s[0] == '-');
        case ContentType::DecimalNumber:
            if (c == '-') return at == 0 && s.find(U'-') == std::u32string::npos;
            // Nothing may go in front of the sign, and that includes the point.
            if (at == 0 && !s.empty() && s[0] == '-') return false;
            if (c == '.') return s.find(U'.') == std::u32string::npos;
            return asciiDigit(c);
        case ContentType::Alphanumeric:
            return asciiDigit(c) || asciiLetter(c);
        case ContentType::Pin:
            return asciiDigit(c);
        case ContentType::EmailAddress: {
            if (asciiDigit(c) || asciiLetter(c)) return true;
            if (c == '@') return s.find(U'@') == std::u32string::npos;
            if (c == '.') {
                // The caret may be in the middle of the text, so both neighbours are checked: in
                // "a.b" a second dot is refused on either side of the first.
                bool afterDot = at > 0 && s[at - 1] == '.';
                bool beforeDot = at < s.size() && s[at] == '.';
                return !afterDot && !beforeDot;
            }
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
        }
    }
    return true;
}

// Offers each code point at the end of what was kept so far, so a whole string obeys the same
// rules as typing. As an IntegerNumber, "1a2-3" becomes "123".
std::string InputField::filtered(const std::string& value) const {
    std::u32string out;
    for (char32_t c : toU32(value))
        if (accepts(out, out.size(), c)) out.push_back(c);
    return toUtf8(out);
}

void InputField::set(std::string value, bool notify) {
    std::string next = filtered(value);
    // Placed before the handlers, which would otherwise see a caret past the end of a shorter
    // text.
    caret_ = std::clamp(caret_, 0, static_cast<int>(toU32(next).size()));
    if (next == text_) return;
    text_ = std::move(next);
    forceLabelUpdate();
    if (notify) onValueChanged.notifyChange(*this, text_);
}

void InputField::setText(std::string value) {
    set(std::move(value), true);
}
void InputField::setTextWithoutNotify(std::string value) {
    set(std::move(value), false);
}

std::string InputField::displayText() const {
    if (contentType != ContentType::Password && contentType != ContentType::Pin) return text_;
    std::string out;
    // Counts code points, not bytes, so an accented letter stored in two bytes shows as one mask
    // character.
    for (size_t i = 0, n = codePoints(text_).size(); i < n; ++i) out += asteriskChar;
    return out;
}

void InputField::forceLabelUpdate() {
    if (textComponent) textComponent->text = displayText();
    if (placeholder) placeholder->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    // Kept for cancel, which puts this text back.
    original_ = text_;
    caret_ = static_cast<int>(toU32(text_).size());
    // Restarts the blink, so the caret shows at once.
    focusTime_ = world().time().unscaledTime;
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the handlers run, so one that deactivates the field again returns at the
    // check above and onEndEdit is not fired twice for one edit.
    focused_ = false;
    onEndEdit.invoke(*this, text_);
}

void InputField::setCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(toU32(text_).size()));
    focusTime_ = world().time().unscaledTime;
}

bool InputField::caretVisible() const {
    if (!focused_) return false;
    // A rate of zero or less means a steady caret, and also keeps the division below from dividing
    // by zero.
    if (caretBlinkRate <= 0.f) return true;
    double period = 1.0 / caretBlinkRate;
    double t = world().time().unscaledTime - focusTime_;
    // Visible in the first half of each period: a rate of 2 gives a period of 0.5 seconds, the
    // first 0.25 of them shown.
    return std::fmod(t, period) < period / 2.0;
}

void InputField::insert(char32_t c) {
    std::u32string s = toU32(text_);
    auto at = static_cast<size_t>(caret_);
    if (!accepts(s, at, c)) return;
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), c);
    // Moved before set, because change handlers run inside it and should find the caret behind the
    // new character.
    caret_ += 1;
    set(toUtf8(s), true);
}

void InputField::erase(size_t at) {
    std::u32string s = toU32(text_);
    // Delete with the caret at the end of the text arrives here and does nothing.
    if (at >= s.size()) return;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(at));
    // With the caret at 3, erasing position 2 moves it to 2, while erasing position 3 leaves it
    // where it is.
    if (static_cast<size_t>(caret_) > at) caret_ -= 1;
    set(toUtf8(s), true);
}

void InputField::cancel() {
    if (!focused_) return;
    // Restored before editing ends, so onEndEdit reports the text left in the field and not the
    // abandoned input.
    setText(original_);
    deactivateInputField();
}

void InputField::processKeyboard() {
    if (!focused_) return;
    // The control may have been made non-interactable during the edit, which ends it with the text
    // typed so far.
    if (!isInteractable()) {
        deactivateInputField();
        return;
    }
    const InputSystem& in = world().input();
    // Checked before the characters, so anything typed in the same frame is dropped.
    if (in.getKeyDown(KeyCode::Escape)) {
        cancel();
        return;
    }
    for (char32_t c : toU32(in.inputString())) {
        if (!focused_) return;  // a handler may end editing
        if (c == '\n' || c == '\r') {
            // Characters after the line break in this frame are not inserted.
            deactivateInputField();
            return;
        }
        // Skips edits only: a read-only field can still end on a line break, and its caret still
        // moves.
        if (readOnly) continue;
        if (c == '\b') {
            if (caret_ > 0) erase(static_cast<size_t>(caret_ - 1));
        } else {
            insert(c);
        }
    }
    if (!focused_) return;
    // One press may show up both as a character in inputString and as a key. The key counts only
    // when the character is absent, or a single press would erase twice.
    if (!readOnly && in.getKeyDown(KeyCode::Backspace) && in.inputString().find('\b') == std::string::npos &&
        caret_ > 0)
        erase(static_cast<size_t>(caret_ - 1));
    if (!readOnly && in.getKeyDown(KeyCode::Delete)) erase(static_cast<size_t>(caret_));
    // No check for the ends is needed, since setCaretPosition clamps: from 0, the -1 becomes 0
    // again.
    if (in.getKeyDown(KeyCode::LeftArrow)) setCaretPosition(caret_ - 1);
    if (in.getKeyDown(KeyCode::RightArrow)) setCaretPosition(caret_ + 1);
    if (in.getKeyDown(KeyCode::Home)) setCaretPosition(0);
    if (in.getKeyDown(KeyCode::End)) setCaretPosition(static_cast<int>(toU32(text_).size()));
    // The same rule as for Backspace. The focus is tested once more because a handler called by
    // the erasures above may have ended the edit.
    if (focused_ && in.getKeyDown(KeyCode::Return) &&
        in.inputString().find_first_of("\r\n") == std::string::npos)
        deactivateInputField();
}

unsigned InputField::handledPointerEvents() const {
    return Selectable::handledPointerEvents() | pointerBit(PointerEventKind::Click);
}

void InputField::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    // Has no effect if the field already gained focus, for instance through onSelect.
    activateInputField();
}

void InputField::onSelect() {
    activateInputField();
}

void InputField::onDeselect() {
    deactivateInputField();
}

void InputField::awake() {
    // Scene data fills text_ directly, so the content rules and the limit are applied here,
    // without change handlers.
    text_ = filtered(text_);
    forceLabelUpdate();
}

void InputField::onDisable() {
    // An edit still open when the field is disabled ends properly, with onEndEdit called.
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::declare(TypeBuilder<InputField>& t) {
    declareSelectable(t);
    t.field("text", &InputField::text_)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("contentType", &InputField::contentType)
        .field("characterLimit", &InputField::characterLimit)
        .field("readOnly", &InputField::readOnly)
        .field("asteriskChar", &InputField::asteriskChar)
        .field("caretBlinkRate", &InputField::caretBlinkRate)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .op("SetText", &InputField::setText)
        .op("ActivateInputField", &InputField::activateInputField)
        .op("DeactivateInputField", &InputField::deactivateInputField);
}

}  // namespace engine
