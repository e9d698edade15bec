/*
 * Draws into a texture with the same lists and painter that batches use elsewhere. Blit is Draw
 * over the full size, and Draw paints a list of a single quad. Clear and Draw both start with
 * BeginDrawing, which makes this texture the target, and neither sets the former target again.
 */
#include "engine/render/RenderTexture.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace vandrel {

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type)
{
    type.ForScripts()
        .New<int, int>()
        .Method("Clear", &RenderTexture::Clear)
        .Method("Blit", &RenderTexture::Blit, Ref<Material>())
        .Method("Draw", &RenderTexture::Draw, Ref<Material>());
}

void RenderTexture::Clear(Color color)
{
    BeginDrawing();
    Gpu::Clear(color);
}

void RenderTexture::Blit(const Ref<Texture>& source, const Ref<Material>& material)
{
    Draw(Rect::Between({}, Size()), source, material);
}

void RenderTexture::Draw(Rect area, const Ref<Texture>& source, const Ref<Material>& material)
{
    // The device cannot read a texture while it writes to it.
    const Ref<Texture> readable = source == this ? Instantiate(source) : source;

    Geometry quad;
    quad.AddRect(area, {0, 0, 1, 1});
    DrawList list(Size());
    // The list points to the quad, so it is painted before this function returns. The copying
    // material outlives its temporary reference because the shared table holds it.
    list.Add({.geometry = &quad,
              .material = (material ? material : Material::Shared("Hidden/Copy")).Get(),
              .texture = readable.Get()});

    BeginDrawing();
    Gpu::Clear(std::nullopt);
    Painter(list, list.Batch()).Paint();
}

void RenderTexture::BeginDrawing()
{
    OnGpu().DrawInto();
    MarkDrawnInto();
}

} // namespace vandrel
