/*
 * Gathers the trails below it once, on creation, and empties them on each reset.
 */
#include "presentation/effects/lines/EffectRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void EffectRoot::Describe(TypeBuilder<EffectRoot>& type)
{
    type.ForScripts().Field("trailRendererList", &EffectRoot::trailRendererList).Method("Reset", &EffectRoot::Reset);
}

void EffectRoot::Reset()
{
    // A change of parent may come while the object is hidden. OnEnable then clears the trails when
    // it is shown.
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    for (const Ref<TrailRenderer>& trail : trailRendererList)
        if (trail)
            trail->Clear();
}

void EffectRoot::OnCreate()
{
    trailRendererList = GetSceneObject()->GetComponentsInChildren<TrailRenderer>();
}

} // namespace vandrel
