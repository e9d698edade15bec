/*
 * Keeps one default font and one atlas texture for the whole program, both made when first asked
 * for. The texture follows the shared glyph atlas: each request matches its size and copies the
 * rows that changed.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Resources.h"
#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/GlyphAtlas.h"

namespace vandrel {
namespace {

constexpr const char* kDefaultFont = "Fonts/Default";

struct SharedFontState {
    Ref<Font> defaultFont;
    bool defaultIsMissing = false;
    Ref<Texture> atlas;
};

} // namespace

void Font::Describe(TypeBuilder<Font>& type)
{
    type.ForScripts().Function("Default", &Default);
}

Ref<Font> Font::Default()
{
    SharedFontState& state = Immortal<SharedFontState>();
    if (state.defaultFont || state.defaultIsMissing)
        return state.defaultFont;
    Guarded([&] { state.defaultFont = Resources::Load<Font>(kDefaultFont); });
    // A failure is remembered as well, or each later call would try to load and log again.
    state.defaultIsMissing = !state.defaultFont;
    if (state.defaultIsMissing)
        Log::Error("the default font \"{}\" cannot be loaded: texts without a font of their own stay empty",
                   kDefaultFont);
    return state.defaultFont;
}

Ref<Texture> Font::AtlasTexture()
{
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    Ref<Texture>& texture = Immortal<SharedFontState>().atlas;
    const int side = atlas.Side();
    GlyphAtlas::Rows rows = atlas.TakeChangedRows();
    if (!texture) {
        texture = MakeRef<Texture>(side, side, PixelFormat::Alpha);
        // A new texture holds nothing yet, so all rows are copied, whatever the atlas reported.
        rows = {0, side};
    }
    if (texture->Width() != side || texture->Height() != side)
        texture->Replace(Picture(side, side, PixelFormat::Alpha));
    if (rows.end > rows.first) {
        // The end row is exclusive. With a side of 512, rows 3 to 5 start at 1536 and span 1024
        // values.
        const auto changed = atlas.Coverage().subspan(rows.first * side, (rows.end - rows.first) * side);
        std::ranges::copy(changed, texture->EditRows(rows.first, rows.end).Row(rows.first));
    }
    return texture;
}

int Font::AtlasGeneration()
{
    return GlyphAtlas::Shared().Generation();
}

} // namespace vandrel
