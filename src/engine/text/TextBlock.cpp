/*
 * Measures a text at one font size and breaks it into lines. The constructor turns styled
 * characters into cells with a typeface and an advance, then BreakLines alternates between
 * EndOfLine, which finds where a line stops, and AddLine, which measures it and sets it below the
 * one before. Lines cover the cells without gaps and their heights run downwards from 0. Width,
 * LinesWithin and Fits read only the finished lines.
 */
#include "engine/text/TextBlock.h"

#include <limits>

namespace vandrel {
namespace {

constexpr int kSpacesPerTab = 4;

// An area that was sized from the text's own measures must hold it, whatever the rounding on the way.
constexpr float kTolerance = 0.01f;

// Chinese, Japanese and Korean writing with its punctuation, where a line may end at any character.
bool IsIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // Comes first, so that a no-break space also holds against an ideograph next to it.
    if (before == U'\u00A0' || after == U'\u00A0')
        return false;
    return IsBlank(before) || before == U'-' || before == U'\u200B' || IsIdeographic(before) || IsIdeographic(after);
}

// In font sizes.
float AdvanceOf(const Typeface& typeface, char32_t character, FontStyle style)
{
    switch (character) {
    case U'\t': return kSpacesPerTab * typeface.Advance(U' ', style);
    case U'\u00A0': return typeface.Advance(U' ', style);
    case U'\u3000': return 1;
    default: return IsInkless(character) ? 0 : typeface.Advance(character, style);
    }
}

const Typeface& TypefaceFor(char32_t character, const TextSettings& settings)
{
    // The fallback is used only for a character that it has and the main typeface lacks. If both
    // lack it, the main one stays.
    const bool borrow = settings.fallback && !settings.typeface->Has(character) && settings.fallback->Has(character);
    return borrow ? *settings.fallback : *settings.typeface;
}

} // namespace

TextBlock::TextBlock(std::u32string_view text, const TextSettings& settings, int fontSize)
{
    const TextStyle base{ToColor32(settings.color), static_cast<float>(std::max(fontSize, 1)), settings.fontStyle};
    cells.reserve(text.size());
    for (const StyledCharacter& styled : StyleCharacters(text, base, settings.richText)) {
        const Typeface& typeface = TypefaceFor(styled.character, settings);
        const float advance = AdvanceOf(typeface, styled.character, styled.style.fontStyle) * styled.style.size;
        cells.push_back({styled, &typeface, advance});
    }
    BreakLines(settings, base.size);
}

float TextBlock::Width() const
{
    // Taking the maximum needs at least one line, which BreakLines provides even for an empty
    // text.
    return std::ranges::max(lines, {}, &Line::width).width;
}

size_t TextBlock::LinesWithin(float height) const
{
    const auto cut = std::ranges::find_if(lines, [&](const Line& line) { return line.bottom > height + kTolerance; });
    return cut - lines.begin();
}

bool TextBlock::Fits(Vector2 extents) const
{
    return Width() <= extents.x + kTolerance && LinesWithin(extents.y) == lines.size();
}

void TextBlock::BreakLines(const TextSettings& settings, float fontSize)
{
    const bool wraps = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    const float maxWidth = wraps ? settings.extents.x + kTolerance : std::numeric_limits<float>::infinity();
    size_t first = 0;
    // Runs at least once, so an empty text gets one empty line.
    do {
        const size_t end = EndOfLine(first, maxWidth);
        AddLine(first, end, settings, fontSize);
        first = end;
    } while (first < cells.size());

    // A text that ends in a line break has one more, empty line after it, where a caret can stand.
    if (!cells.empty() && cells.back().character == U'\n')
        AddLine(first, first, settings, fontSize);
}

// Blanks hang over the edge, and a word that is longer than a line is cut where the line is full.
size_t TextBlock::EndOfLine(size_t first, float maxWidth) const
{
    // With advances of 1 and room for 3, "ab cd" passes the blank at width 3, notes a break before
    // "c", finds width 4 too much and ends the line after the blank.
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < cells.size(); ++i) {
        const char32_t character = cells[i].character;
        if (character == U'\n')
            return i + 1;
        width += cells[i].advance;
        // The first cell is taken however wide it is, so each line moves forward and BreakLines
        // comes to an end.
        if (i == first || IsBlank(character))
            continue;
        if (MayBreakBetween(cells[i - 1].character, character))
            lastBreak = i;
        if (width > maxWidth)
            return lastBreak > first ? lastBreak : i;
    }
    return cells.size();
}

void TextBlock::AddLine(size_t first, size_t end, const TextSettings& settings, float fontSize)
{
    // Only a line cut for its width leaves its trailing blanks out of `width`. Before a line break
    // or at the end of the text they count.
    const bool wrapped = end < cells.size() && cells[end - 1].character != U'\n';
    // A line without cells takes the height of the plain font size.
    float pen = 0, width = 0, size = first == end ? fontSize : 0;
    for (size_t i = first; i < end; ++i) {
        pen += cells[i].advance;
        if (!wrapped || !IsBlank(cells[i].character))
            width = pen;
        size = std::max(size, cells[i].style.size);
    }

    // A spacing of 1 puts the line at the bottom of the last one; 1.5 after a line from 0 to 20
    // puts it at 30.
    const float top = lines.empty() ? 0 : std::lerp(lines.back().top, lines.back().bottom, settings.lineSpacing);
    // Ascent and descent come from the main typeface even where glyphs are borrowed, so the
    // fallback does not shift the lines.
    const float baseline = top + settings.typeface->Ascent() * size;
    lines.push_back({first, end, width, top, baseline, baseline + settings.typeface->Descent() * size});
}

} // namespace vandrel
