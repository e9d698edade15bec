/*
 * Finds the graphics of one canvas under a screen point. CollectHits first settles the camera,
 * sorting order and depth that all its hits share, and gives up if the canvas cannot be seen on
 * the screen. The walk below then adds each graphic that passes IsHit, parents before children, as
 * they are painted.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/events/ScreenSpace.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Masks.h"

namespace vandrel {
namespace {

// Filters count from the graphic up to the canvas that it is sorted with.
bool PassesFilters(const Graphic& graphic, Vector2 screenPoint, const Ref<Camera>& camera)
{
    for (Ref<SceneObject> step = graphic.GetSceneObject(); step; step = step->Parent()) {
        for (const Ref<Component>& component : step->Components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.Get());
            // A graphic that is not maskable is painted without mask or clip, so those do not
            // shield it from the pointer either. Other filters still count.
            const bool applies = filter && component->IsEnabled() && (graphic.maskable || !Cast<MaskBase>(component));
            if (applies && !filter->LetsPointerHit(screenPoint, camera))
                return false;
        }
        // Checked after the filters of the same object, so the sorting canvas's own masks still
        // apply, as they do when painting.
        if (const Ref<Canvas> canvas = step->GetComponent<Canvas>(); canvas && canvas->overrideSorting)
            break;
    }
    return true;
}

bool IsHit(const Graphic& graphic, Vector2 screenPoint, const Ref<Camera>& camera)
{
    // The climbs through the ancestors come last, so they run only for graphics whose rectangle
    // holds the point.
    return graphic.raycastTarget && graphic.IsActiveAndEnabled() &&
           ScreenSpace::Contains(*graphic.GetUiRect(), screenPoint, camera) &&
           CanvasGroup::AllAllow(graphic.GetTransform(), &CanvasGroup::blocksRaycasts) &&
           PassesFilters(graphic, screenPoint, camera);
}

void CollectBelow(SceneObject& object, Vector2 screenPoint, const RaycastHit& common, std::vector<RaycastHit>& hits)
{
    if (const Ref<Graphic> graphic = object.GetComponent<Graphic>();
        graphic && IsHit(*graphic, screenPoint, common.camera))
        hits.emplace_back(common).sceneObject = &object;
    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        SceneObject& below = *child->GetSceneObject();
        // A nested canvas ends the descent even when it is disabled, and its whole subtree is left
        // out.
        if (below.IsActiveSelf() && !below.GetComponent<Canvas>())
            CollectBelow(below, screenPoint, common, hits);
    }
}

} // namespace

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type)
{
    type.ForScripts();
}

void GraphicRaycaster::CollectHits(Vector2 screenPoint, std::vector<RaycastHit>& hits) const
{
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || canvas->IsHidden())
        return;

    RaycastHit common{.camera = canvas->EventCamera(), .sortingOrder = canvas->SortingOrder()};
    if (common.camera)
        common.depth = common.camera->WorldToScreenPoint(canvas->RootCanvas()->GetTransform()->Position()).z;
    // With a camera, the root canvas must lie in front of it, and the camera must not render into
    // a texture. Without one, a world canvas has no place on the screen.
    const bool isFacingScreen = common.camera ? common.depth > 0 && !common.camera->targetTexture
                                              : canvas->RootCanvas()->renderMode != Canvas::RenderMode::World;
    if (isFacingScreen)
        CollectBelow(*GetSceneObject(), screenPoint, common, hits);
}

} // namespace vandrel
