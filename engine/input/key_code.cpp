/*
 * Maps key codes to names and back through one table whose index is the enum value. keyName
 * indexes it after a range check; keyCodeFromName scans it without regard to case and turns the
 * position found into the code. Both directions therefore depend on the table keeping the enum's
 * order.
 */
#include "engine/input/key_code.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// In enum order; the static_assert catches a key added to one list only.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",      "Escape",     "Space",       "Return",
    "Backspace", "Tab",        "Delete",      "Insert",
    "Home",      "End",        "PageUp",      "PageDown",
    "LeftArrow", "RightArrow", "UpArrow",     "DownArrow",
    "A",         "B",          "C",           "D",
    "E",         "F",          "G",           "H",
    "I",         "J",          "K",           "L",
    "M",         "N",          "O",           "P",
    "Q",         "R",          "S",           "T",
    "U",         "V",          "W",           "X",
    "Y",         "Z",          "Alpha0",      "Alpha1",
    "Alpha2",    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",    "Alpha7",     "Alpha8",      "Alpha9",
    "F1",        "F2",         "F3",          "F4",
    "F5",        "F6",         "F7",          "F8",
    "F9",        "F10",        "F11",         "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",
};
// If the key count grows without a new name, the last element is an empty view and this fails; a
// surplus name does not compile. Two names swapped in the middle still pass, so their order needs
// care.
static_assert(kNames.back() == "RightAlt");

// Changes ASCII letters only and does not depend on the locale.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths keep the shared index valid for both texts, and stop "F1" from matching "F10".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string keyName(KeyCode key) {
    const int index = static_cast<int>(key);
    // An enum variable can hold a value outside its list, so the range is checked before indexing.
    if (index < 0 || index >= kKeyCodeCount) {
        throw std::invalid_argument("keyName: " + std::to_string(index) + " is not a key code");
    }
    return std::string(kNames[static_cast<size_t>(index)]);
}

KeyCode keyCodeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // "leftarrow" matches at index 12 and gives KeyCode::LeftArrow, which keyName spells
        // "LeftArrow" again. "None" is found like any other name and does not throw.
        if (equalsIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
    }
    throw std::invalid_argument("unknown key name '" + std::string(name) + "'");
}

}  // namespace engine
