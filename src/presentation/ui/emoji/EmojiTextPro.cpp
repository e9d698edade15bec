/*
 * Moves line breaks so that punctuation does not begin a line. After each layout of several lines
 * PopulateMesh starts a routine, which waits for the end of the frame, looks for badly started
 * lines and writes line feeds into the text. That new text is laid out and examined in turn.
 */
#include "presentation/ui/emoji/EmojiTextPro.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/RichText.h"

#include <re2/re2.h>

namespace vandrel {
namespace {

bool MayStartLine(const StyledCharacter& styled)
{
    static const RE2 strPunctuation(R"(\p{P})");
    // Braces are punctuation and `>` and the no-break space are not, so these four are decided
    // before the pattern is asked.
    switch (styled.character) {
    case U'{':
    case U'}': return true;
    case U'>':
    case U'\u00A0': return false;
    default: return !RE2::FullMatch(EncodeUtf8({&styled.character, 1}), strPunctuation);
    }
}

// Places count characters of the original text and have to rise. Place 1 in "一二，" gives "一\n二，".
std::string WithLineFeeds(std::string_view text, const std::vector<int>& places)
{
    std::string result;
    int position = 0;
    for (const int place : places) {
        const std::string_view from = text;
        for (; position < place; ++position)
            TakeCodePoint(text);
        result.append(from, 0, from.size() - text.size()) += '\n';
    }
    return result.append(text);
}

} // namespace

void EmojiTextPro::Describe(TypeBuilder<EmojiTextPro>& type)
{
    type.ForScripts()
        .Field("Non_breaking_space", &Non_breaking_space)
        .Method("OnTextChange", &EmojiTextPro::OnTextChange);
}

void EmojiTextPro::OnCreate()
{
    EmojiText::OnCreate();
    onVerticesDirty.Add(this, [this] { OnTextChange(); });
}

void EmojiTextPro::OnTextChange()
{
    // The test also ends the recursion: the replacement holds no plain space, so a repeated call
    // does nothing.
    if (Contains(GetText(), " "))
        SetText(ReplaceAll(GetText(), " ", Non_breaking_space));
}

void EmojiTextPro::PopulateMesh(Geometry& mesh)
{
    EmojiText::PopulateMesh(mesh);
    // The text cannot change while its mesh is being built, so the routine gets a copy to compare
    // with later.
    if (Generator().Lines().size() > 1 && IsActiveAndEnabled())
        StartRoutine(FixLineStarts(GetText()));
}

Routine EmojiTextPro::FixLineStarts(std::string laidOut)
{
    co_await WaitEndOfFrame();
    // If the text changed meanwhile, these lines no longer describe it.
    if (laidOut == GetText())
        SetText(WithLineFeeds(laidOut, FindLineFeedPlaces()));
}

// It walks over the characters that are shown, so a line feed never lands inside a tag or a key. And it never moves
// the first character of a line, so each character gets one line feed at most and the label settles.
std::vector<int> EmojiTextPro::FindLineFeedPlaces()
{
    const std::vector<int>& origins = Markup().origins;
    const std::vector<StyledCharacter> shown = StyleCharacters(Markup().display, {}, IsRichText());

    std::vector<int> places;
    auto previousStart = shown.begin();
    for (const TextLineInfo& line : Generator().Lines()) {
        // Skips rich text tags at the line's start.
        const auto start = std::ranges::lower_bound(shown, line.firstCharacter, {}, &StyledCharacter::sourceIndex);
        auto moved = start;
        while (moved != shown.end() && moved > previousStart && !MayStartLine(*moved))
            --moved;
        // In "一二三，四" with a line starting at 3, the walk stops at 2 and the feed goes before 三.
        // Comparing origins also rejects the second half of a placeholder whose key began the
        // previous line.
        if (moved != start && moved->character != U'\n' &&
            origins[moved->sourceIndex] > origins[previousStart->sourceIndex])
            places.push_back(origins[moved->sourceIndex]);
        previousStart = start;
    }
    return places;
}

} // namespace vandrel
