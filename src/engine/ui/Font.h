// A font file as an asset, and the texture from which every text is drawn.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace vandrel {

class Font : public Object {
public:
    static void Describe(TypeBuilder<Font>& type);

    // The built-in "Fonts/Default", which also supplies the characters that another font lacks. When it cannot be
    // loaded, that is logged once and this is empty.
    static Ref<Font> Default();

    // The glyph atlas, brought up to date.
    static Ref<Texture> AtlasTexture();
    static int AtlasGeneration();

    // Throws when the bytes are no font.
    explicit Font(std::string fileBytes) : typeface(std::make_shared<Typeface>(std::move(fileBytes))) {}

    const std::shared_ptr<const Typeface>& GetTypeface() const { return typeface; }

private:
    std::shared_ptr<const Typeface> typeface;
};

} // namespace vandrel
