/*
 * Finds the objects below an effect whose renderers use one of two distortion shaders, and
 * switches them on or off together. Both the query and the switch go through one list, which is
 * filled by whichever of them is called first. Since the list keeps the objects themselves, those
 * that were hidden can be shown again without another search.
 */
#include "presentation/effects/looks/EffectInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace vandrel {
namespace {

bool Distorts(const Renderer& renderer)
{
    const Ref<Material> material = renderer.SharedMaterial();
    if (!material || !material->GetShader())
        return false;
    const std::string& shader = material->GetShader()->Name();
    return shader == "Custom/Particle-Add-Distort" || shader == "Custom/Particle-Add-Distort2";
}

} // namespace

void EffectInfo::Describe(TypeBuilder<EffectInfo>& type)
{
    type.ForFiles().Field("LifeTime", &EffectInfo::LifeTime).Field("KeepRotateZero", &EffectInfo::KeepRotateZero);
    type.ByName()
        .Property("hasDistort", &EffectInfo::hasDistort)
        .Property("distortVisible", nullptr, &EffectInfo::SetDistortVisible);
}

bool EffectInfo::hasDistort()
{
    return !DistortingObjects().empty();
}

void EffectInfo::SetDistortVisible(bool visible)
{
    for (const Ref<SceneObject>& object : DistortingObjects())
        if (object)
            object->SetActive(visible);
}

const std::vector<Ref<SceneObject>>& EffectInfo::DistortingObjects()
{
    // The flag is set before the search, so an empty result is remembered too. Renderers added or
    // given another material later are not noticed.
    if (std::exchange(hasCheck, true))
        return DistortList;
    for (const Ref<Renderer>& renderer : GetSceneObject()->GetComponentsInChildren<Renderer>())
        if (Distorts(*renderer))
            DistortList.push_back(renderer->GetSceneObject());
    return DistortList;
}

} // namespace vandrel
