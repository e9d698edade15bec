// Shows a texture, or a part of one, without a sprite.
#pragma once

#include "engine/ui/Graphic.h"

namespace vandrel {

class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { ChangeMesh(uvRect, value); }

    // Gives the rectangle the size of the part that it shows; nothing without a texture.
    void SetNativeSize();

    Ref<Texture> MainTexture() const override { return texture; }

protected:
    void PopulateMesh(Geometry& mesh) override;

private:
    Ref<Texture> texture;
    Rect uvRect = kWholeTexture;
};

} // namespace vandrel
