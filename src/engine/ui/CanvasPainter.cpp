/*
 * Paints a canvas depth first, so that a parent's graphic joins the draw list before those of its
 * children. Each call of Paint owns a copy of the inherited state, changes it for its object and
 * hands it on, which keeps siblings from affecting one another. Nested canvases are painted in the
 * same walk. The list, the depth and the scale stay the same for the whole root canvas.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Masks.h"

namespace vandrel {
namespace {

// What an object hands down to its children.
struct Inherited {
    int sortingOrder = 0;
    float alpha = 1;
    const StencilMask* mask = nullptr;
    std::optional<Rect> clip;
};

template <class T>
T* Running(const SceneObject& object)
{
    T* component = object.GetComponent<T>().Get();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

Rect Intersection(Rect a, Rect b)
{
    // The outer max keeps the size from going negative: spans 0 to 10 and 20 to 30 give an empty
    // one at 20.
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

class CanvasPainter {
public:
    CanvasPainter(const Canvas& root, DrawList& list)
        : list(list), depth(list.GetCamera() ? list.DepthOf(root.GetTransform()->Position()) : 0),
          pixelsPerUnit(root.ScaleFactor()),
          snapsOrigins(root.renderMode != Canvas::RenderMode::World && !root.pixelPerfect)
    {
    }

    void Paint(const SceneObject& object, Inherited state)
    {
        const Ref<Canvas> canvas = object.GetComponent<Canvas>();
        if (!object.IsActiveSelf() || (canvas && !canvas->IsEnabled()))
            return;
        // Only the alpha survives here. Mask and clip fall back to empty, so a canvas with its own
        // sorting is not cut by the masks around it.
        if (canvas && canvas->overrideSorting)
            state = {canvas->SortingOrder(), state.alpha};
        if (const CanvasGroup* group = Running<CanvasGroup>(object))
            state.alpha = Clamp01(group->alpha) * (group->ignoreParentGroups ? 1 : state.alpha);

        // The order matters: the group above already fades this graphic, while the clip below is
        // set after it and so cuts only the children.
        if (Graphic* graphic = Running<Graphic>(object))
            state.mask = PaintGraphic(*graphic, Running<Mask>(object), state);
        if (Running<RectMask>(object))
            state.clip = ClipOf(*object.GetUiRect(), state.clip);

        for (const Ref<Transform>& child : object.GetTransform()->Children())
            Paint(*child->GetSceneObject(), state);
    }

private:
    // Gives the stencil mask for the graphic's descendants.
    const StencilMask* PaintGraphic(Graphic& graphic, const Mask* mask, const Inherited& state)
    {
        const DrawItem shape = {
            .geometry = &graphic.Mesh(),
            .toWorld = Placement(graphic),
            .material = graphic.MaterialForDrawing().Get(),
            .texture = graphic.MainTexture().Get(),
            .sortingOrder = state.sortingOrder,
            .depth = depth,
            .mask = graphic.maskable ? state.mask : nullptr,
            .clip = graphic.maskable ? state.clip : std::nullopt,
        };
        // The mask is made from the shape without tint or inherited alpha, so it is added even
        // when its graphic is faded out or not shown.
        DrawItem shown = shape;
        shown.tint = graphic.tint.WithAlpha(graphic.tint.a * state.alpha);
        if (shown.tint.a > 0 && (!mask || mask->showMaskGraphic))
            list.Add(shown);
        return mask ? list.AddMask(shape) : state.mask;
    }

    // Glyphs lie on whole pixels from their graphic's origin, so the origin is nudged onto one too.
    Matrix4 Placement(const Graphic& graphic) const
    {
        Matrix4 toWorld = graphic.GetTransform()->LocalToWorld();
        if (snapsOrigins && graphic.IsMadeOfPixels()) {
            constexpr float kOffTheTie = 0.49f; // centred layouts often land on half pixels, and must not flicker
            const Vector2 origin = list.ToPixels({}, toWorld).Min();
            // An origin at 10.5 gives floor(10.99) = 10, and so does 10.505; the switch to 11
            // comes only at 10.51, away from the half.
            const Vector2 nudge = (glm::floor(origin + kOffTheTie) - origin) / pixelsPerUnit;
            // With a w of 0 the nudge is turned and scaled by the matrix but not translated, and
            // can be added to the translation column.
            toWorld[3] += toWorld * Vector4(nudge, 0, 0);
        }
        return toWorld;
    }

    Rect ClipOf(const UiRect& rect, const std::optional<Rect>& outer) const
    {
        const Rect own = list.ToPixels(rect.LocalRect(), rect.LocalToWorld());
        return outer ? Intersection(own, *outer) : own;
    }

    DrawList& list;
    float depth;
    float pixelsPerUnit;
    bool snapsOrigins; // a pixel-perfect canvas has snapped the meshes themselves
};

} // namespace

void PaintCanvas(const Canvas& root, DrawList& list)
{
    CanvasPainter(root, list).Paint(*root.GetSceneObject(), {root.SortingOrder()});
}

} // namespace vandrel
