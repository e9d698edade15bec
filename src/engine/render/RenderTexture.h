// A texture that cameras and materials draw into. It has a depth buffer, and reading its pixels reads them back.
#pragma once

#include "engine/render/Texture.h"

namespace vandrel {

class Material;

class RenderTexture : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    RenderTexture(int width, int height) : Texture(width, height) {}

    void Clear(Color color);

    // Draws the source over the whole texture as the material's _MainTex; without a material, copies it.
    void Blit(const Ref<Texture>& source, const Ref<Material>& material = {});

    // The same, over an area in pixels.
    void Draw(Rect area, const Ref<Texture>& source, const Ref<Material>& material = {});

    // For the renderer: the draws that follow land here.
    void BeginDrawing();
};

} // namespace vandrel
