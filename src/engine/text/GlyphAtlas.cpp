/*
 * Packs glyph bitmaps into one square sheet and remembers where each went. Get looks a glyph up by
 * its key and has Store draw a new one into a place from Reserve, which fills shelves from left to
 * right. When no place is left, StartAgain empties the sheet and raises the generation, by which
 * holders of older glyphs learn that their coordinates are stale.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Immortal.h"

namespace vandrel {
namespace {

// Empty pixels between glyphs, so that filtering picks up nothing of a neighbour.
constexpr int kGutter = 2;

// Shelf heights are multiples of this, so that glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;

uint64_t KeyOf(const Typeface& typeface, char32_t character, int pixelSize, FontStyle style)
{
    // The three fields take 32 bits and leave the upper 32 to the typeface. Nine bits hold sizes
    // up to 511, so the size must be clamped before it comes here, or it would spill into the
    // character.
    constexpr int kCharacterBits = 21, kSizeBits = 9, kStyleBits = 2;
    uint64_t key = typeface.Id();
    key = key << kCharacterBits | character;
    key = key << kSizeBits | pixelSize;
    return key << kStyleBits | static_cast<int>(CombineStyles(IsBold(style), IsItalic(style)));
}

} // namespace

GlyphAtlas& GlyphAtlas::Shared()
{
    return Immortal<GlyphAtlas>();
}

Glyph GlyphAtlas::Get(const Typeface& typeface, char32_t character, int pixelSize, FontStyle style)
{
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const uint64_t key = KeyOf(typeface, character, pixelSize, style);
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    const Glyph glyph = Store(typeface.Draw(character, pixelSize, style));
    // Entered only after Store, which may have cleared the map to make room.
    glyphs.emplace(key, glyph);
    return glyph;
}

Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    if (bitmap.coverage.empty())
        return {};

    std::optional<glm::ivec2> corner;
    while (!(corner = Reserve(bitmap.width + kGutter, bitmap.height + kGutter)))
        StartAgain();

    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width,
                    &coverage[(corner->y + row) * side + corner->x]);
    // An end of 0 means that no rows are waiting, and then `first` must not take part in the
    // minimum.
    changed.first = changed.end == 0 ? corner->y : std::min(changed.first, corner->y);
    changed.end = std::max(changed.end, corner->y + bitmap.height);

    const Vector2 bearing(bitmap.left, bitmap.bottom), size(bitmap.width, bitmap.height), place(*corner);
    return {Rect::Between(bearing, bearing + size), Rect::Between(place / float(side), (place + size) / float(side))};
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(int width, int height)
{
    // Rounds up to the next step: 17 becomes 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](Shelf s) { return s.height == height && s.used + width <= side; });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? kGutter : shelves.back().y + shelves.back().height;
        if (y + height > side || kGutter + width > side)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, height, kGutter});
    }
    // Hands out the old end of the shelf as x and moves the end past the new glyph.
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
}

void GlyphAtlas::StartAgain()
{
    side = std::min(side * 2, kLargestSide);
    coverage.assign(side * side, 0);
    shelves.clear();
    glyphs.clear();
    // The emptied sheet differs everywhere, so all its rows count as changed.
    changed = {0, side};
    ++generation;
}

} // namespace vandrel
