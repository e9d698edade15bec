// Reads the tags color, size, b and i of a text into the style of each of its characters.
#pragma once

#include "engine/base/Math.h"
#include "engine/text/Typeface.h"

#include <string_view>
#include <vector>

namespace vandrel {

struct TextStyle {
    Color32 color;
    float size = 0;
    FontStyle fontStyle = FontStyle::Normal;
};

struct StyledCharacter {
    char32_t character;
    int sourceIndex; // in characters, tags counted
    TextStyle style;
};

// A tag that is never closed lasts to the end, a stray closing tag is dropped, and any other "<" is a character.
// A tag's colour is faded by the alpha of `base`.
std::vector<StyledCharacter> StyleCharacters(std::u32string_view text, TextStyle base, bool readTags);

} // namespace vandrel
