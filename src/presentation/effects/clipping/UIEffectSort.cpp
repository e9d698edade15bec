/*
 * Collects the materials of the renderers below it when it is enabled or started, clips them at
 * once, and measures again after a short delay. Disabling it undoes this.
 */
#include "presentation/effects/clipping/UIEffectSort.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/clipping/ClipArea.h"

namespace vandrel {
namespace {

// A panel that is just opening has found its place by then.
constexpr float kSettlingSeconds = 0.3f;

} // namespace

void UIEffectSort::Describe(TypeBuilder<UIEffectSort>& type)
{
    type.ForFiles().Field("parentCanvas", &UIEffectSort::parentCanvas).Field("mask", &UIEffectSort::mask);
    type.ByName().Method("GetArea", &UIEffectSort::GetArea).Method("Clear", &UIEffectSort::Clear);
}

void UIEffectSort::GetArea()
{
    if (!parentCanvas || !mask)
        return;
    // The canvas's x scale serves both axes: at 0.01, a mask of 200 by 100 covers 2 by 1 world
    // units.
    area = AreaAroundPivot(*mask, Vector2(parentCanvas->GetTransform()->LocalScale().x));
    Write(area);
}

void UIEffectSort::Clear()
{
    // The zero area must be written while the list still holds the materials.
    Write({});
    modelMaterials.clear();
    CancelCalls();
}

void UIEffectSort::SetUp()
{
    // Both OnEnable and OnStart come here, so the list is rebuilt rather than doubled.
    modelMaterials.clear();
    for (const Ref<Renderer>& renderer : GetSceneObject()->GetComponentsInChildren<Renderer>())
        std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(modelMaterials));
    GetArea();
    CallLater("GetArea", kSettlingSeconds);
}

void UIEffectSort::Write(Vector4 rect) const
{
    for (const Ref<Material>& material : modelMaterials)
        if (material)
            TrySetVector(*material, kClipRect, rect);
}

} // namespace vandrel
