/*
 * Opens a font held in memory with FreeType, measures its characters as fractions of the font size
 * and draws them as coverage bitmaps. Measuring and drawing both go through Find, which looks a
 * character up once and keeps its glyph index and advance. Draw works in the face's single glyph
 * slot, so its steps have a fixed order: set the size, load the outline, restyle it, check its
 * extent, render, copy.
 */
#include "engine/text/Typeface.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace vandrel {
namespace {

// Shared by the outline and the advance, so that the layout leaves room for the strokes that bold
// adds.
constexpr float kBoldWidening = 1 / 28.f; // of the font size
constexpr float kItalicSlant = 0.21f;
constexpr int kUnitsPerPixel = 64;
constexpr FT_Fixed kFixedOne = 0x10000;

// In font sizes. A font that claims more is broken, and would ask for a huge bitmap.
constexpr int kLargestGlyph = 4;

struct FreeType {
    FreeType()
    {
        if (FT_Init_FreeType(&library) != 0)
            throw Error("FreeType could not be started");
    }

    FT_Library library = nullptr;
    int lastId = 0;
};

void ApplyStyle(FT_Outline& outline, int pixelSize, FontStyle style)
{
    if (IsBold(style)) {
        // At 28 pixels this gives 64 units: one pixel wider, and half a pixel taller.
        const auto strength = static_cast<FT_Pos>(pixelSize * kUnitsPerPixel * kBoldWidening);
        FT_Outline_EmboldenXY(&outline, strength, strength / 2);
    }
    if (IsItalic(style)) {
        // Shifts x by 0.21 of y, so a point 100 units up moves 21 to the right and the baseline
        // stays put.
        const FT_Matrix slant{kFixedOne, static_cast<FT_Fixed>(kItalicSlant * kFixedOne), 0, kFixedOne};
        FT_Outline_Transform(&outline, &slant);
    }
}

bool HasSaneSize(const FT_Outline& outline, int pixelSize)
{
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return std::max(box.xMax - box.xMin, box.yMax - box.yMin) <= kLargestGlyph * pixelSize * kUnitsPerPixel;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot)
{
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(slot.bitmap.width);
    bitmap.height = static_cast<int>(slot.bitmap.rows);
    bitmap.left = slot.bitmap_left;
    // A top 10 above the baseline with 12 rows gives -2: the glyph reaches two pixels below it.
    bitmap.bottom = slot.bitmap_top - bitmap.height;
    for (int row = bitmap.height - 1; row >= 0 && bitmap.width > 0; --row) {
        const uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace

Typeface::Typeface(std::string fileBytes) : bytes(std::move(fileBytes)), id(++Immortal<FreeType>().lastId)
{
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_New_Memory_Face(Immortal<FreeType>().library, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        throw Error("not a font file");
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        // A constructor that throws gets no destructor call, so the face has to be closed here.
        FT_Done_Face(face);
        throw Error("the font is not scalable");
    }
}

Typeface::~Typeface()
{
    FT_Done_Face(face);
}

float Typeface::Ascent() const
{
    return static_cast<float>(face->ascender) / face->units_per_EM;
}

float Typeface::Descent() const
{
    // FreeType counts a descender below the baseline as negative; the sign is turned to give a
    // positive depth.
    return static_cast<float>(-face->descender) / face->units_per_EM;
}

float Typeface::Advance(char32_t character, FontStyle style) const
{
    const float advance = Find(character).advance;
    // Characters without an advance, such as combining marks, stay at zero in bold too.
    return IsBold(style) && advance > 0 ? advance + kBoldWidening : advance;
}

GlyphBitmap Typeface::Draw(char32_t character, int pixelSize, FontStyle style) const
{
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, Find(character).index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    ApplyStyle(face->glyph->outline, pixelSize, style);
    if (!HasSaneSize(face->glyph->outline, pixelSize) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    return CopyBitmap(*face->glyph);
}

const Typeface::Entry& Typeface::Find(char32_t character) const
{
    // A character that the font lacks is remembered as well, with index 0. References to entries
    // stay valid as the map grows.
    const auto [place, isNew] = entries.try_emplace(character);
    Entry& entry = place->second;
    if (isNew) {
        entry.index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, entry.index, FT_LOAD_NO_SCALE, &advance);
        entry.advance = static_cast<float>(advance) / face->units_per_EM;
    }
    return entry;
}

} // namespace vandrel
