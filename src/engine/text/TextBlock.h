// A text measured and broken into lines at one font size. It draws no glyph, so trying a size is cheap.
#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

namespace vandrel {

class TextBlock {
public:
    struct Cell : StyledCharacter {
        const Typeface* typeface;
        float advance;
    };

    struct Line {
        size_t first, end;           // cells
        float width;                 // without the spaces at which it wrapped
        float top, baseline, bottom; // downwards from the top of the block
    };

    TextBlock(std::u32string_view text, const TextSettings& settings, int fontSize);

    const std::vector<Cell>& Cells() const { return cells; }
    const std::vector<Line>& Lines() const { return lines; }

    float Width() const;
    float Height() const { return lines.back().bottom; }
    size_t LinesWithin(float height) const;
    bool Fits(Vector2 extents) const;

private:
    void BreakLines(const TextSettings& settings, float fontSize);
    size_t EndOfLine(size_t first, float maxWidth) const;
    void AddLine(size_t first, size_t end, const TextSettings& settings, float fontSize);

    std::vector<Cell> cells;
    std::vector<Line> lines; // never empty
};

// Spaces, tabs and line breaks: the characters that get no quad.
constexpr bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r';
}

// The other characters without ink. These keep a quad, an empty one.
constexpr bool IsInkless(char32_t character)
{
    return character < U' ' || character == U'\u00A0' || character == U'\u3000' || character == U'\uFEFF' ||
           (character >= U'\u200B' && character <= U'\u200F');
}

} // namespace vandrel
