// Shows a sprite, stretched or sliced at its borders. Without a sprite it is a plain rectangle of its colour.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vandrel {

class Image : public Graphic, public LayoutSource {
public:
    enum class ImageType { Simple, Sliced };

    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { ChangeMeshAndLayout(sprite, std::move(value)); }
    ImageType GetImageType() const { return imageType; }
    void SetImageType(ImageType value) { ChangeMeshAndLayout(imageType, value); }

    // For a simple image: shrinks one side so that the picture keeps its shape.
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { ChangeMesh(preserveAspect, value); }

    // For a sliced image.
    bool FillsCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { ChangeMesh(fillCenter, value); }

    // Gives the rectangle the sprite's size; nothing without a sprite.
    void SetNativeSize();

    // The sprite's size, or the borders of a sliced one.
    Vector2 PreferredSize() const;

    Ref<Texture> MainTexture() const override { return sprite ? sprite->GetTexture() : nullptr; }
    LayoutSizes MeasureLayout(int axis) override { return {0, PreferredSize()[axis]}; }

protected:
    void PopulateMesh(Geometry& mesh) override;

private:
    bool IsSliced() const { return imageType == ImageType::Sliced && sprite && sprite->HasBorder(); }
    float UnitsPerPixel() const { return Sprite::kDefaultPixelsPerUnit / sprite->PixelsPerUnit(); }
    Rect WithSpriteAspect(Rect rect) const;
    void AddSlices(Geometry& mesh, Rect rect) const;

    Ref<Sprite> sprite;
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
};

} // namespace vandrel
