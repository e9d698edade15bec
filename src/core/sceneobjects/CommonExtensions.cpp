/*
 * Adds script methods to AssetBundle, Renderer and Animator. Describe attaches each function to
 * the class it takes first, and none of them keeps state between calls.
 */
#include "core/sceneobjects/CommonExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace vandrel {

void CommonExtensions::Describe()
{
    TypeBuilder<AssetBundle>().ForScripts().Method("GetMainAsset", &GetMainAsset, static_cast<const Type*>(nullptr));
    TypeBuilder<Renderer>().ForScripts().Method("GetMaterial", &GetMaterial).Method("GetMaterials", &GetMaterials);
    // The lambda turns an absent clip name into "", for which GetClipLength returns 0.
    TypeBuilder<Animator>().ForScripts().Method(
        "GetClipLength",
        [](const Ref<Animator>& self, const std::optional<std::string>& clip, int layer) {
            return GetClipLength(self, clip.value_or(""), layer);
        },
        1);
}

Ref<Object> CommonExtensions::GetMainAsset(AssetBundle& bundle, const Type* type)
{
    // "Main" means the first entry of AssetNames; a bundle without names gives null.
    const std::vector<std::string>& names = bundle.AssetNames();
    return names.empty() ? nullptr : bundle.Load(names.front(), type ? *type : TypeOf<Object>());
}

Ref<Material> CommonExtensions::GetMaterial(const Renderer& render)
{
    return render.SharedMaterial();
}

std::vector<Ref<Material>> CommonExtensions::GetMaterials(const Renderer& render)
{
    return render.SharedMaterials();
}

float CommonExtensions::GetClipLength(const Ref<Animator>& animator, std::string_view clip, int layer)
{
    if (!animator || !animator->Controller() || clip.empty())
        return 0;
    int matches = 0;
    // The count rises only on a matching name. With clips Run, Idle, Run and layer 2, the third
    // clip's length is returned; layer 0 or 3 gives 0.
    for (const Ref<AnimationClip>& each : animator->Controller()->Clips())
        if (each->Name() == clip && ++matches == layer)
            return each->Length();
    return 0;
}

} // namespace vandrel
