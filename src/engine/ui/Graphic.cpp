/*
 * Keeps a graphic's mesh and decides when to build it again. Changes only mark it stale and raise
 * an event; RebuildIfStale does the work later, filling the mesh and passing it through the
 * enabled effects. Meshes made of pixels also go stale with the canvas scale and the atlas
 * generation.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Immortal.h"
#include "engine/events/ScreenSpace.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshEffect.h"

namespace vandrel {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.ForBoth()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("maskable", &Graphic::maskable);
    type.ForScripts()
        .Property("canvas", &Graphic::GetCanvas)
        .Property("mainTexture", &Graphic::MainTexture)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty);
}

Ref<Material> Graphic::DefaultMaterial()
{
    struct Default : Ref<Material> {};
    // Immortal keeps one instance per type, so the local struct gives this material a slot of its
    // own.
    Ref<Material>& shared = Immortal<Default>();
    if (!shared)
        shared = Material::Shared("UI/Default");
    return shared;
}

Ref<Canvas> Graphic::GetCanvas() const
{
    return Canvas::Around(GetTransform());
}

void Graphic::SetVerticesDirty()
{
    // Without this, a PopulateMesh that sets its own properties would leave the graphic stale
    // after every rebuild.
    if (isRebuilding)
        return;
    isStale = true;
    onVerticesDirty();
}

void Graphic::RebuildIfStale(float canvasScale)
{
    const bool glyphsAreStale = canvasScale != builtAtScale || Font::AtlasGeneration() != builtWithAtlas;
    if (isRebuilding || !(isStale || (glyphsAreStale && IsMadeOfPixels())))
        return;

    // These are noted before the rebuild. If filling the mesh moves the atlas to a new generation,
    // the next call sees the difference and rebuilds glyphs again.
    isStale = false;
    builtAtScale = canvasScale;
    builtWithAtlas = Font::AtlasGeneration();
    isRebuilding = true;
    // A failed rebuild leaves an empty mesh, not a half-filled one, and is not repeated until
    // something makes the graphic stale.
    if (!Guarded([&] { Rebuild(); }))
        mesh.Clear();
    isRebuilding = false;
}

void Graphic::Rebuild()
{
    mesh.Clear();
    const Vector2 size = GetUiRect()->Size();
    if (size.x < 0 || size.y < 0)
        return;
    PopulateMesh(mesh);
    for (const Ref<MeshEffect>& effect : GetSceneObject()->GetComponents<MeshEffect>()) {
        if (effect->IsActiveAndEnabled())
            effect->ModifyMesh(mesh);
    }
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const
{
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas || !canvas->RootCanvas()->pixelPerfect)
        return point;
    const Ref<Camera> camera = canvas->EventCamera();
    const Vector2 pixel = glm::round(ScreenSpace::FromWorld(GetTransform()->PointToWorld({point, 0}), camera));
    return ScreenSpace::ToLocal(*GetTransform(), pixel, camera).value_or(point);
}

Rect Graphic::PixelAdjustedRect() const
{
    const Rect rect = GetUiRect()->LocalRect();
    // Each corner is rounded by itself, so edges at pixels 10.4 and 20.6 land on 10 and 21.
    return Rect::Between(PixelAdjustPoint(rect.Min()), PixelAdjustPoint(rect.Max()));
}

void Graphic::PopulateMesh(Geometry& target)
{
    AddUiQuad(target, PixelAdjustedRect(), kWholeTexture, ToColor32(color));
}

void Graphic::TakeNativeSize(Vector2 size)
{
    UiRect& rect = *GetUiRect();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::OnEnable()
{
    LayoutComponent::OnEnable();
    SetVerticesDirty();
}

} // namespace vandrel
