// Draws a sprite in the x-y plane of its object.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace vandrel {

class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer();

    Bounds WorldBounds() const override;

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;

private:
    void Submit(DrawList& list, DrawItem item) override;
    Rect LocalRect() const;

    Geometry quad;
};

} // namespace vandrel
