/*
 * Splits marked-up text into the characters to display and the places of links, underlines and
 * emoji keys in them. Parse numbers every source character, then cuts out link tags, underline
 * tags and keys in turn, each pass rebuilding the text along with its numbers. Runs are kept as
 * source places through all the cuts, and MoveInto turns them into display places only at the end,
 * when the text no longer changes.
 */
#include "presentation/ui/emoji/EmojiMarkup.h"

#include "engine/base/Strings.h"
#include "engine/text/TextBlock.h"

#include <numeric>

namespace vandrel {
namespace {

using Run = EmojiMarkup::Run;
using Characters = std::u32string_view;

constexpr size_t kNowhere = Characters::npos;
constexpr Characters kLinkOpening = U"<url=", kLinkClosing = U"</url>";
constexpr Characters kUnderlineOpening = U"<u>", kUnderlineClosing = U"</u>";

// A text whose characters remember where they stood in the source, however much is cut out around them.
struct TracedText {
    // Copies the half-open range from first to end, characters and origins alike, so that the two
    // stay the same length.
    void Append(const TracedText& from, size_t first, size_t end)
    {
        characters.append(from.characters, first, end - first);
        origins.insert(origins.end(), from.origins.begin() + first, from.origins.begin() + end);
    }

    // Of the first character that stood at this place in the source, or after it.
    int PositionOf(int origin) const
    {
        // The binary search needs origins in rising order. Equal neighbours are allowed, as the
        // characters that stand for a key share one origin, and the first of them is found. An
        // origin past the last character gives the length of the text.
        return static_cast<int>(std::ranges::lower_bound(origins, origin) - origins.begin());
    }

    std::u32string characters;
    std::vector<int> origins;
};

// The range covers the whole tag, with end just behind its bracket. The name is a view into the
// searched text and holds only while that text is unchanged.
struct OpeningTag {
    size_t first, end;
    Characters name;
};

bool EndsLinkName(char32_t c)
{
    return c == U'>' || IsBlank(c) || c == U'\v' || c == U'\f' || c == U'\u00A0' || c == U'\u3000';
}

bool IsKeyCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
}

std::optional<OpeningTag> FindLinkOpening(Characters text, size_t from)
{
    while ((from = text.find(kLinkOpening, from)) != kNowhere) {
        const size_t name = from + kLinkOpening.size();
        const size_t nameEnd = std::find_if(text.begin() + name, text.end(), EndsLinkName) - text.begin();
        // The name must not be empty and must run straight up to the bracket: a blank within it,
        // or the end of the text, makes this no tag.
        if (nameEnd > name && text.substr(nameEnd).starts_with(U'>'))
            return OpeningTag{from, nameEnd + 1, text.substr(name, nameEnd - name)};
        from = nameEnd; // an opening within the name would fail at the same place
    }
    return std::nullopt;
}

std::optional<OpeningTag> FindUnderlineOpening(Characters text, size_t from)
{
    const size_t first = text.find(kUnderlineOpening, from);
    if (first == kNowhere)
        return std::nullopt;
    return OpeningTag{first, first + kUnderlineOpening.size(), {}};
}

// Cuts each opening tag and the nearest closing one out of the text. The runs are places in the source.
std::vector<Run> TakeRuns(TracedText& text, auto findOpening, Characters closing)
{
    std::vector<Run> runs;
    TracedText kept;
    size_t done = 0;
    while (const std::optional<OpeningTag> tag = findOpening(text.characters, done)) {
        // Another opening tag before this closing one is not treated as nested: it stays in the
        // text as plain characters.
        const size_t end = text.characters.find(closing, tag->end);
        // With no closing tag from here on, no later opening can have one either, so the rest
        // stays as it is.
        if (end == kNowhere)
            break;
        kept.Append(text, done, tag->first);
        kept.Append(text, tag->end, end);
        // For "<url=a>hi</url>" the tag ends at 7 and the closing one starts at 9, so the run is 7
        // to 9 with the name "a". The closing tag exists, so both places lie within origins.
        runs.push_back({text.origins[tag->end], text.origins[end], EncodeUtf8(tag->name), {}});
        done = end + closing.size();
    }
    kept.Append(text, done, text.characters.size());
    text = std::move(kept);
    return runs;
}

// Of the key that the text begins with; 0 when there is none.
size_t KeyLength(Characters text)
{
    if (!text.starts_with(U'{'))
        return 0;
    const size_t end = std::find_if_not(text.begin() + 1, text.end(), IsKeyCharacter) - text.begin();
    // In "{a1}" the search stops at 3 and the length is 4. In "{}" it stops at 1, and an empty key
    // is none.
    return end > 1 && text.substr(end).starts_with(U'}') ? end + 1 : 0;
}

std::vector<EmojiMarkup::Key> TakeKeys(TracedText& text)
{
    std::vector<EmojiMarkup::Key> keys;
    TracedText kept;
    // A view into text, which therefore must not change before the loop and the last Append are
    // done.
    const Characters all = text.characters;
    size_t done = 0;
    // A brace that opens no key is passed over by one character only, so "{{a}" still yields the
    // key at its second brace.
    for (size_t at = all.find(U'{'); at != kNowhere; at = all.find(U'{', at + 1)) {
        const size_t length = KeyLength(all.substr(at));
        if (length == 0)
            continue;
        kept.Append(text, done, at);
        keys.push_back({static_cast<int>(kept.characters.size()), EncodeUtf8(all.substr(at, length))});
        kept.characters += EMOJI_OCCUPY;
        kept.origins.insert(kept.origins.end(), EMOJI_OCCUPY.size(), text.origins[at]);
        done = at + length;
    }
    kept.Append(text, done, all.size());
    text = std::move(kept);
    return keys;
}

std::string StrippedText(const TracedText& text, const Run& run)
{
    // The run still holds source places, so they are looked up in the text as it is at this
    // moment.
    const int first = text.PositionOf(run.first), end = text.PositionOf(run.end);
    std::u32string stripped;
    for (const StyledCharacter& each :
         StyleCharacters(Characters(text.characters).substr(first, end - first), {}, true)) {
        // Blanks are left out, so "a b" gives "ab".
        if (!IsBlank(each.character))
            stripped += each.character;
    }
    return EncodeUtf8(stripped);
}

void MoveInto(const TracedText& text, std::vector<Run>& runs)
{
    for (Run& run : runs) {
        run.first = text.PositionOf(run.first);
        run.end = text.PositionOf(run.end);
    }
}

} // namespace

EmojiMarkup EmojiMarkup::Parse(std::string_view source)
{
    TracedText text{DecodeUtf8(source), {}};
    text.origins.resize(text.characters.size());
    // At the start each character's origin is its own index, counted in code points and not in
    // UTF-8 bytes.
    std::iota(text.origins.begin(), text.origins.end(), 0);

    EmojiMarkup markup;
    markup.links = TakeRuns(text, FindLinkOpening, kLinkClosing);
    markup.underlines = TakeRuns(text, FindUnderlineOpening, kUnderlineClosing);
    for (Run& link : markup.links)
        link.text = StrippedText(text, link);
    markup.keys = TakeKeys(text);

    // For "<url=a>hi</url>" the origins left are 7 and 8, so the run from 7 to 9 becomes 0 to 2.
    // The keys need no such step, since no characters are cut after TakeKeys.
    MoveInto(text, markup.links);
    MoveInto(text, markup.underlines);
    // Moved out last, since the lookups above still need the origins.
    markup.display = std::move(text.characters);
    markup.origins = std::move(text.origins);
    return markup;
}

} // namespace vandrel
