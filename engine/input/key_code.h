#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,  // keep last: kKeyCodeCount follows it
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::RightAlt) + 1;

// The enumerator's own spelling ("Escape", "A", "Alpha0", "F1"). Throws std::invalid_argument for a
// value outside the enum.
std::string keyName(KeyCode key);
// Case-insensitive inverse of keyName, for scripts. Throws std::invalid_argument naming an unknown name.
KeyCode keyCodeFromName(std::string_view name);

}  // namespace engine
