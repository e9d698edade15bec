/*
 * Turns a text and its settings into glyph quads, line positions and caret positions. Generate
 * returns early when nothing has changed, otherwise it picks the font size, measures the text in a
 * TextBlock and has Place lay out what is shown. Place draws on the shared atlas, which may start
 * again at any new glyph, so Generate repeats it until the atlas stays the same or the attempts
 * run out. The caret queries work on the result of the last Generate.
 */
#include "engine/text/TextGenerator.h"

#include "engine/base/Strings.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextBlock.h"

namespace vandrel {
namespace {

constexpr int kLargestBestFit = 1000;

// Enough for the atlas to grow to its full size under one text.
constexpr int kPlacementAttempts = 5;

int BestFontSize(std::u32string_view text, const TextSettings& settings)
{
    int low = std::clamp(settings.bestFitMinSize, 1, kLargestBestFit);
    int high = std::clamp(settings.bestFitMaxSize, low, kLargestBestFit);
    // Searches for the largest size that fits, taking it that smaller sizes fit when a larger one
    // does. From 10 to 13 with 11 the best, it tries 12, then 11. The lowest size is the answer
    // even if it does not fit.
    while (low < high) {
        // Rounded up, because with `low` and `high` one apart a middle equal to `low` would repeat
        // forever.
        const int middle = (low + high + 1) / 2;
        if (TextBlock(text, settings, middle).Fits(settings.extents))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The glyph is drawn at the size that it has on the screen and put on whole pixels, which is what keeps it sharp.
void AddQuad(std::vector<GlyphVertex>& vertices, const TextBlock::Cell& cell, Vector2 pen, float pixelsPerUnit)
{
    const float wantedSize = std::max(1.f, std::round(cell.style.size * pixelsPerUnit));
    const int drawnSize = std::min(ToInt(wantedSize), GlyphAtlas::kLargestPixelSize);
    // Stays empty for a character without ink, whose four vertices then fall on one point.
    Glyph glyph;
    if (!IsInkless(cell.character))
        glyph = GlyphAtlas::Shared().Get(*cell.typeface, cell.character, drawnSize, cell.style.fontStyle);

    // Makes up for the limit of the atlas: a wanted size of 512 is drawn at 256 and stretched by
    // 2.
    const float stretch = wantedSize / static_cast<float>(drawnSize);
    const Vector2 min = glm::round(pen) + glyph.box.Min() * stretch, max = glm::round(pen) + glyph.box.Max() * stretch;
    const Vector2 uvMin = glyph.uv.Min(), uvMax = glyph.uv.Max();
    // The corners go clockwise from the upper left, with y pointing up.
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, cell.style.color});
    vertices.push_back({max, uvMax, cell.style.color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, cell.style.color});
    vertices.push_back({min, uvMin, cell.style.color});
}

} // namespace

void TextGenerator::Generate(std::string_view newText, const TextSettings& newSettings)
{
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    // The generation belongs to the check, because the same text needs new coordinates once the
    // atlas has started again.
    if (newText == text && newSettings == settings && atlasGeneration == atlas.Generation())
        return;

    // Beginning from a fresh generator drops all earlier results, so that leaving early below
    // shows nothing old.
    TextGenerator fresh;
    fresh.text = newText;
    fresh.settings = newSettings;
    *this = std::move(fresh);
    if (!settings.typeface)
        return;

    const std::u32string characters = DecodeUtf8(text);
    usedFontSize = settings.bestFit ? BestFontSize(characters, settings) : settings.fontSize;
    const TextBlock block(characters, settings, usedFontSize);
    // The generation is noted before placing. If a glyph makes the atlas start again midway, the
    // two differ, and the quads with stale coordinates are placed anew. The block is kept, since
    // measuring does not depend on the atlas.
    for (int attempt = 0; attempt < kPlacementAttempts && atlasGeneration != atlas.Generation(); ++attempt) {
        atlasGeneration = atlas.Generation();
        Place(block, static_cast<int>(characters.size()));
    }
}

void TextGenerator::Place(const TextBlock& block, int characterCount)
{
    // Needed for the repeated attempts, which would otherwise add to the quads of the last one.
    vertices.clear();
    lines.clear();
    carets.clear();

    const auto& cells = block.Cells();
    const auto sourceIndex = [&](size_t cell) {
        // Past the last cell stands the end of the source text, closing tags included.
        return cell < cells.size() ? cells[cell].sourceIndex : characterCount;
    };
    const bool cuts = settings.verticalOverflow == VerticalOverflow::Truncate;
    const auto shown =
        std::span(block.Lines()).first(cuts ? block.LinesWithin(settings.extents.y) : block.Lines().size());
    if (shown.empty())
        return;
    visibleCharacters = sourceIndex(shown.back().end);
    // An upper bound, since blanks get a caret but no quad.
    vertices.reserve(4 * shown.back().end);
    carets.reserve(shown.back().end + 1);

    const float scale = settings.pixelsPerUnit;
    const Vector2 anchor = AnchorPivot(settings.alignment);
    // The point of the area that the text is aligned to, seen from the pivot. An anchor of (0, 1),
    // a pivot of (0.5, 0.5) and extents of 200 by 100 give (-100, 50).
    const Vector2 anchorPoint = (anchor - settings.pivot) * settings.extents;
    // Raises the top by the part of the shown height that belongs above the anchor: none at anchor
    // 1, half at 0.5, all at 0.
    const float top = anchorPoint.y + (1 - anchor.y) * shown.back().bottom;
    for (const TextBlock::Line& line : shown) {
        // The first line starts at 0 even if the text opens with tags, whose characters have no
        // cell.
        const int firstCharacter = lines.empty() ? 0 : sourceIndex(line.first);
        lines.push_back({firstCharacter, (top - line.top) * scale, (line.bottom - line.top) * scale});
        float x = anchorPoint.x - anchor.x * line.width;
        for (size_t i = line.first; i < line.end; ++i) {
            carets.push_back({cells[i].sourceIndex, Vector2(x, top - line.bottom) * scale});
            if (!IsBlank(cells[i].character))
                AddQuad(vertices, cells[i], Vector2(x, top - line.baseline) * scale, scale);
            x += cells[i].advance;
        }
        // One caret more than there are cells, for the place behind the last character shown.
        if (&line == &shown.back())
            carets.push_back({visibleCharacters, Vector2(x, top - line.bottom) * scale});
    }
}

Vector2 TextGenerator::CaretPosition(int character) const
{
    if (carets.empty())
        return {};
    // Carets are in source order. An index inside a tag finds the next character's caret, and one
    // past the end the last caret.
    const auto caret = std::ranges::lower_bound(carets, character, {}, &Caret::character);
    return (caret == carets.end() ? carets.back() : *caret).position;
}

int TextGenerator::CharacterAt(Vector2 point) const
{
    if (carets.empty())
        return 0;
    const float halfLine = lines.front().height / 2;
    const auto distance = [&](const Caret& caret) {
        // Pairs compare their first part first, so the nearest line wins and x decides only among
        // the carets of that line.
        return std::pair(std::abs(caret.position.y + halfLine - point.y), std::abs(caret.position.x - point.x));
    };
    return std::ranges::min(carets, {}, distance).character;
}

float TextGenerator::PreferredWidth(std::string_view text, TextSettings settings)
{
    if (!settings.typeface)
        return 0;
    // Changes only the copy of the settings. Without wrapping, just the line breaks in the text
    // end a line.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    return TextBlock(DecodeUtf8(text), settings, settings.fontSize).Width() * settings.pixelsPerUnit;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings)
{
    if (!settings.typeface)
        return 0;
    // Wraps at the width in `settings.extents` and uses the plain font size, even when best fit is
    // on.
    return TextBlock(DecodeUtf8(text), settings, settings.fontSize).Height() * settings.pixelsPerUnit;
}

} // namespace vandrel
