// The keys of a keyboard, and their names.
#pragma once

#include <string_view>

namespace vandrel {

// A key that types an ASCII character has the code of that character, in lower case.
enum class Key {
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    Escape = 27, // also the back button
    Space = ' ',
    A = 'a',
    C = 'c',
    D = 'd',
    S = 's',
    V = 'v',
    W = 'w',
    X = 'x',
    Y = 'y',
    Z = 'z',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    Count,
};

// "Escape", "Left", "a", "7"..., in any case. Throws for another name.
Key KeyNamed(std::string_view name);

} // namespace vandrel
