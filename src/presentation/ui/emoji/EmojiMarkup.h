// Reads the markup of a chat text, in time linear in its length: `{key}`, `<url=name>link</url>` and `<u>line</u>`.
// A tag that is never closed is ordinary text. Positions count characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

// What is laid out in an emoji's place.
inline constexpr std::u32string_view EMOJI_OCCUPY = U"四Z";

struct EmojiMarkup {
    // From `first` up to, but not including, `end` in the display text.
    struct Run {
        int first, end;
        std::string name; // of a link
        std::string text; // of a link: what it shows, with its keys but without tags and blanks
    };

    struct Key {
        int position; // of its placeholder in the display text
        std::string key;
    };

    static EmojiMarkup Parse(std::string_view source);

    bool IsPlain() const { return keys.empty() && links.empty() && underlines.empty(); }

    // Without the link and underline tags, and with the placeholder for each key, known or not.
    std::u32string display;

    // Where each character of the display text stood in the source; for a placeholder, where its key began.
    std::vector<int> origins;

    std::vector<Key> keys;
    std::vector<Run> links, underlines;
};

} // namespace vandrel
