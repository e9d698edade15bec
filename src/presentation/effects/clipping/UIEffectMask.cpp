/*
 * Builds one clip area from the masks on an effect's object and its ancestors, and writes the
 * edges to the renderers below. The masks are gathered once, on creation, so one that is added
 * later is not considered. Trigger measures them anew on each call, after a first call that only
 * schedules the real one.
 */
#include "presentation/effects/clipping/UIEffectMask.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Masks.h"
#include "presentation/effects/clipping/ClipArea.h"

namespace vandrel {

void UIEffectMask::Describe(TypeBuilder<UIEffectMask>& type)
{
    type.ForBoth().Field("MaskObj", &UIEffectMask::MaskObj);
    type.ForScripts().Method("Trigger", &UIEffectMask::Trigger).Method("OnEnable", &UIEffectMask::Trigger);
}

void UIEffectMask::Trigger()
{
    if (!m_hasInit) {
        // A first call on an inactive object is dropped, since OnEnable will call again.
        if (GetSceneObject()->IsActiveInHierarchy())
            StartRoutine(TriggerNextFrame());
        return;
    }

    const auto [widest, narrowest] = PickMasks();
    // Once chosen, the widest mask stays in MaskObj, and later calls do not replace it.
    if (!MaskObj && widest)
        MaskObj = widest->GetSceneObject();
    if (!MaskObj)
        return;
    const Ref<UiRect> rect = MaskObj->GetUiRect();
    if (!rect)
        return Log::Error("MaskObj ({}) has no UiRect component", MaskObj->Name());

    const Vector4 upright = AreaOfCorners(*rect);
    const Vector4 sideways = narrowest ? AreaOfCorners(*narrowest) : upright;
    // The sides come from the narrowest mask: upright (0, 0, 10, 8) with sideways (2, 1, 7, 6)
    // gives (2, 0, 7, 8).
    Clip({sideways.x, upright.y, sideways.z, upright.w});
}

void UIEffectMask::OnCreate()
{
    for (Ref<SceneObject> at = GetSceneObject(); at; at = at->Parent()) {
        std::ranges::copy(at->GetComponents<Mask>(), std::back_inserter(maskList));
        std::ranges::copy(at->GetComponents<RectMask>(), std::back_inserter(rectMaskList));
    }
}

Routine UIEffectMask::TriggerNextFrame()
{
    co_await NextFrame();
    m_hasInit = true;
    Trigger();
}

UIEffectMask::Extremes UIEffectMask::PickMasks() const
{
    Extremes picks;
    for (const auto* masks : {&maskList, &rectMaskList}) {
        for (const Ref<Component>& mask : *masks) {
            const Ref<UiRect> rect = mask ? mask->GetUiRect() : nullptr;
            if (!rect)
                continue;
            // Among masks of equal width the first one found stays, and a lone mask is both widest
            // and narrowest.
            if (!picks.widest || rect->Size().x > picks.widest->Size().x)
                picks.widest = rect;
            if (!picks.narrowest || rect->Size().x < picks.narrowest->Size().x)
                picks.narrowest = rect;
        }
    }
    return picks;
}

void UIEffectMask::Clip(Vector4 area) const
{
    for (const Ref<Renderer>& renderer : GetSceneObject()->GetComponentsInChildren<Renderer>())
        for (int i = 0; i < area.length(); ++i)
            renderer->properties.SetFloat(kClipEdges[i], area[i]);
}

} // namespace vandrel
