// One font file, opened with FreeType: its measures, and its glyphs as coverage bitmaps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace vandrel {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle CombineStyles(bool bold, bool italic)
{
    return static_cast<FontStyle>((bold ? 1 : 0) + (italic ? 2 : 0));
}
constexpr bool IsBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
constexpr bool IsItalic(FontStyle style)
{
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

struct GlyphBitmap {
    int left = 0, bottom = 0; // from the pen
    int width = 0, height = 0;
    std::vector<uint8_t> coverage; // rows from the bottom up
};

class Typeface {
public:
    // Throws when the bytes are not a scalable font.
    explicit Typeface(std::string fileBytes);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    // No other typeface of this run has the same one.
    int Id() const { return id; }
    bool Has(char32_t character) const { return Find(character).index != 0; }

    // Measures are fractions of the font size, unhinted, so a text wraps at the same places on every screen.
    float Ascent() const;
    float Descent() const;
    float Advance(char32_t character, FontStyle style) const;

    GlyphBitmap Draw(char32_t character, int pixelSize, FontStyle style) const;

private:
    struct Entry {
        unsigned index = 0;
        float advance = 0;
    };

    const Entry& Find(char32_t character) const;

    std::string bytes; // FreeType reads from these for as long as the face is open
    FT_FaceRec_* face = nullptr;
    int id;
    mutable std::unordered_map<char32_t, Entry> entries;
};

} // namespace vandrel
