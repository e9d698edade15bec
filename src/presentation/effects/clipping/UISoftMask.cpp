/*
 * Gives the maskable graphics below it a soft mask material and fills in the texture, the
 * rectangle and the two settings. The graphics are gathered on enabling, so one that is added
 * later stays unmasked until the next time. A change of size applies everything again, and
 * disabling takes the materials away.
 */
#include "presentation/effects/clipping/UISoftMask.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/clipping/ClipArea.h"

namespace vandrel {

void UISoftMask::Describe(TypeBuilder<UISoftMask>& type)
{
    type.ForFiles()
        .Field("maskTexture", &UISoftMask::maskTexture)
        .Field("softness", &UISoftMask::softness)
        .Field("cutoff", &UISoftMask::cutoff);
    type.ByName()
        .Method("ApplySoftMask", &UISoftMask::ApplySoftMask)
        .Method("RevertSoftMask", &UISoftMask::RevertSoftMask);
}

void UISoftMask::ApplySoftMask()
{
    if (!maskTexture || !_rectTransform)
        return;
    const Vector4 area = AreaOfCorners(*_rectTransform);
    const Ref<Shader> shader = Shader::Find("UI/SoftMask");
    for (const Ref<Graphic>& graphic : _childGraphics) {
        if (!graphic || graphic->GetSceneObject() == GetSceneObject())
            continue;
        // A graphic that already has this shader keeps its material, so a repeated call just
        // updates the values.
        if (!graphic->GetMaterial() || graphic->GetMaterial()->GetShader() != shader)
            graphic->SetMaterial(MakeRef<Material>(shader));

        Material& material = *graphic->GetMaterial();
        material.SetTexture("_SoftMaskTex", maskTexture);
        // The shader takes a corner and a size here: corners (1, 2) and (5, 4) become (1, 2, 4,
        // 2).
        material.SetVector("_MaskRect", {area.x, area.y, area.z - area.x, area.w - area.y});
        material.SetFloat("_Softness", softness);
        material.SetFloat("_Cutoff", cutoff);
    }
}

void UISoftMask::RevertSoftMask()
{
    for (const Ref<Graphic>& graphic : _childGraphics)
        if (graphic)
            graphic->SetMaterial({});
}

void UISoftMask::OnAttach()
{
    GetSceneObject()->MakeUiRect();
}

void UISoftMask::OnEnable()
{
    _childGraphics = GetSceneObject()->GetComponentsInChildren<Graphic>(/* includeInactive = */ true);
    std::erase_if(_childGraphics, [](const Ref<Graphic>& graphic) { return !graphic->maskable; });
    ApplySoftMask();
}

void UISoftMask::OnRectSizeChanged()
{
    // Without this test, a resize while disabled would bring back the materials that
    // RevertSoftMask removed.
    if (IsActiveAndEnabled())
        ApplySoftMask();
}

} // namespace vandrel
