/*
 * Finds the key for a name: a single printable ASCII character by its code, a longer name in a
 * table.
 */
#include "engine/input/Key.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace vandrel {

namespace {

// Kept in lower case, since KeyNamed lowers the name before it compares.
constexpr std::pair<std::string_view, Key> kNames[] = {
    {"backspace", Key::Backspace}, {"tab", Key::Tab},         {"return", Key::Return}, {"enter", Key::Return},
    {"escape", Key::Escape},       {"back", Key::Escape},     {"space", Key::Space},   {"delete", Key::Delete},
    {"left", Key::Left},           {"right", Key::Right},     {"up", Key::Up},         {"down", Key::Down},
    {"home", Key::Home},           {"end", Key::End},         {"pageup", Key::PageUp}, {"pagedown", Key::PageDown},
    {"shift", Key::Shift},         {"control", Key::Control}, {"alt", Key::Alt},
};

} // namespace

Key KeyNamed(std::string_view name)
{
    const std::string lower = ToLower(name);
    // "A" becomes 97, which is Key::A. "7" becomes 55, which has no enumerator but is still a
    // usable key below Key::Count.
    if (lower.size() == 1 && lower[0] >= ' ' && lower[0] <= '~')
        return static_cast<Key>(lower[0]);
    for (const auto& [known, key] : kNames) {
        if (lower == known)
            return key;
    }
    throw Error("there is no key \"{}\"", name);
}

} // namespace vandrel
