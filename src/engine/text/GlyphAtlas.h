// The one sheet that holds the glyphs of every font and size, so that neighbouring texts share a draw call.
#pragma once

#include "engine/base/Math.h"
#include "engine/text/Typeface.h"

#include <optional>
#include <span>
#include <utility>

namespace vandrel {

struct Glyph {
    Rect box; // in pixels from the pen
    Rect uv;
};

class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 256;

    static GlyphAtlas& Shared();

    // Draws the glyph into the sheet when it is new. A full sheet starts again empty, and larger while it may grow.
    Glyph Get(const Typeface& typeface, char32_t character, int pixelSize, FontStyle style);

    // Changes when the sheet starts again: every glyph handed out before is then stale.
    int Generation() const { return generation; }

    // The sheet is square, one byte of coverage for each pixel, with rows from the bottom up.
    int Side() const { return side; }
    std::span<const uint8_t> Coverage() const { return coverage; }

    struct Rows {
        int first = 0, end = 0;
    };

    // The rows written since the last call.
    Rows TakeChangedRows() { return std::exchange(changed, {}); }

private:
    static constexpr int kFirstSide = 512;
    static constexpr int kLargestSide = 4096;

    struct Shelf {
        int y, height, used;
    };

    Glyph Store(const GlyphBitmap& bitmap);
    std::optional<glm::ivec2> Reserve(int width, int height);
    void StartAgain();

    int side = kFirstSide;
    int generation = 0;
    std::vector<uint8_t> coverage = std::vector<uint8_t>(kFirstSide * kFirstSide);
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Glyph> glyphs;
    Rows changed{0, kFirstSide};
};

} // namespace vandrel
