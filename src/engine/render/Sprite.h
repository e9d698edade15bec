// A rectangle of a texture, with the pivot, the borders and the scale that it is drawn with.
#pragma once

#include "engine/render/Texture.h"

namespace vandrel {

class Sprite : public Object {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    static void Describe(TypeBuilder<Sprite>& type);

    // Over the whole texture, with the pivot at the centre.
    explicit Sprite(const Ref<Texture>& texture);

    // Throws unless the rectangle lies in the texture, the borders fit in the rectangle and the scale is positive.
    Sprite(const Ref<Texture>& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

    // Empty once the texture has been destroyed.
    const Ref<Texture>& GetTexture() const { return texture; }

    // In pixels from the texture's bottom-left.
    Rect GetRect() const { return rect; }

    // The same rectangle as texture coordinates.
    Rect Uv() const { return uv; }

    // As a fraction of the rectangle.
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // The pixels that slicing does not stretch: left, bottom, right, top.
    Vector4 Border() const { return border; }
    bool HasBorder() const { return border != Vector4(); }

    // In world units around the pivot.
    Rect LocalRect() const;

    Ref<Object> Copy() const override { return MakeRef<Sprite>(*this); }

private:
    Ref<Texture> texture;
    Rect rect, uv;
    Vector2 pivot;
    float pixelsPerUnit;
    Vector4 border;
};

} // namespace vandrel
