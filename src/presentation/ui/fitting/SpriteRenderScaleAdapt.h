// Fits a sprite in the world to the view of the orthographic camera on its object.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vandrel {

class SpriteRenderScaleAdapt : public Component {
public:
    enum class SpriteFillModel {
        ShowAll, // all of the sprite is in view
        Full,    // all of the view is covered
        WithHeight,
        WithWidth,
    };

    static void Describe(TypeBuilder<SpriteRenderScaleAdapt>& type);

    // Covers the view with the first sprite on the object or below it. Runs by itself soon after each enabling.
    void AutoAdapt();
    void AdaptSpriteRender(const Ref<SpriteRenderer>& renderer, SpriteFillModel model);

    Ref<Camera> Viewport;

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace vandrel
