/*
 * Walks through a text once and gives each character that is not part of a tag the style in force
 * at that point. StyleCharacters offers every position to OpenTags::Read, which either takes in a
 * whole tag and answers its length, or answers 0 so that the character is kept. Open colours and
 * sizes lie on stacks and the innermost one counts, while bold and italic are mere counters.
 */
#include "engine/text/RichText.h"

#include "engine/base/Strings.h"

namespace vandrel {
namespace {

constexpr size_t kLongestTag = 64;
constexpr float kLargestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},   {"blue", "#0000ff"},  {"brown", "#a52a2a"},  {"cyan", "#00ffff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},  {"lime", "#00ff00"},   {"maroon", "#800000"}, {"navy", "#000080"},
    {"magenta", "#ff00ff"}, {"olive", "#808000"}, {"orange", "#ffa500"}, {"red", "#ff0000"},    {"purple", "#800080"},
    {"silver", "#c0c0c0"},  {"teal", "#008080"},  {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

// A name, or "#" and one or two hexadecimal digits for each of three or four channels.
std::optional<Color32> ParseColor(std::string_view text)
{
    // A name is swapped for its digits, so names and written colours go through the same parsing.
    for (const auto& [name, digits] : kColorNames) {
        if (text == name)
            text = digits;
    }
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t width = text.size() <= 4 ? 1 : 2;
    // Alpha stays opaque when only three channels are given.
    uint8_t channels[] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = &text[i * width];
        // The parse has to use up the full width, which rejects a channel such as "0g".
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width)
            return std::nullopt;
        // Doubles the digit: f becomes 0xff and 8 becomes 0x88.
        if (width == 1)
            channels[i] *= 0x11;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view Unquoted(std::string_view value)
{
    // Both ends must carry the same quote. The length check keeps a lone quote from being taken
    // for a pair.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class OpenTags {
public:
    explicit OpenTags(TextStyle base) : base(base) {}

    TextStyle Style() const
    {
        // Tags can add bold or italic to the base style but cannot take away what the base has.
        return {colors.empty() ? base.color : colors.back(), sizes.empty() ? base.size : sizes.back(),
                CombineStyles(bold > 0 || IsBold(base.fontStyle), italic > 0 || IsItalic(base.fontStyle))};
    }

    // The length of the tag that `text` opens with, after taking it in; 0 when there is none.
    size_t Read(std::u32string_view text)
    {
        if (!text.starts_with(U'<'))
            return 0;
        // The ">" must be among the first 64 characters, or the "<" is plain text. For "<b>" `end`
        // is 2 and the answer 3. Lowering the case lets <B> and colour names in capitals match.
        const size_t end = text.substr(0, kLongestTag).find(U'>');
        return end != text.npos && Apply(ToLower(EncodeUtf8(text.substr(1, end - 1)))) ? end + 1 : 0;
    }

private:
    bool Apply(std::string_view tag)
    {
        // Held at 0, so that a stray closing tag does not cancel the next opening one.
        if (tag == "b" || tag == "/b")
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        else if (tag == "i" || tag == "/i")
            italic = std::max(0, italic + (tag == "i" ? 1 : -1));
        else if (tag == "/color")
            Close(colors);
        else if (tag == "/size")
            Close(sizes);
        else if (const auto color = ValueOf(tag, "color="))
            OpenColor(*color);
        else if (const auto size = ValueOf(tag, "size="))
            OpenSize(*size);
        else
            return false;
        return true;
    }

    static std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening)
    {
        // A tag with nothing after the "=" is no tag and stays visible.
        if (!tag.starts_with(opening) || tag == opening)
            return std::nullopt;
        return Unquoted(tag.substr(opening.size()));
    }

    void OpenColor(std::string_view value)
    {
        std::optional<Color32> color = ParseColor(value);
        // Scales the alpha by that of the base: 128 over a base of 128 gives 64.
        if (color)
            color->a = static_cast<uint8_t>(color->a * base.color.a / 255);
        // An unreadable colour still pushes the current one, so that its closing tag removes this
        // entry and not that of an outer tag. The current colour is already faded and is not faded
        // again.
        colors.push_back(color.value_or(Style().color));
    }

    void OpenSize(std::string_view value)
    {
        const float size = ParseNumber<float>(value).value_or(0);
        // As with colours, an unusable size repeats the current one to keep the closing tags
        // paired.
        sizes.push_back(size > 0 ? std::min(size, kLargestSize) : Style().size);
    }

    static void Close(auto& stack)
    {
        if (!stack.empty())
            stack.pop_back();
    }

    TextStyle base;
    std::vector<Color32> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

} // namespace

std::vector<StyledCharacter> StyleCharacters(std::u32string_view text, TextStyle base, bool readTags)
{
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags(base);
    for (size_t i = 0; i < text.size();) {
        const size_t tagLength = readTags ? tags.Read(text.substr(i)) : 0;
        // The index counts the tags too: in "<b>A" the A has index 3.
        if (tagLength == 0)
            characters.push_back({text[i], static_cast<int>(i), tags.Style()});
        i += std::max<size_t>(tagLength, 1);
    }
    return characters;
}

} // namespace vandrel
