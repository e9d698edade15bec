/*
 * Supplies the shared root object for effect instances and the removal of an object's children.
 */
#include "presentation/effects/animators/NcEffectBehaviour.h"

#include "core/sceneobjects/SceneObjectTools.h"

#include <ranges>

namespace vandrel {
namespace {

constexpr const char* kRootName = "_InstanceObject";

} // namespace

Ref<SceneObject> NcEffectBehaviour::GetRootInstanceEffect()
{
    if (!IsSafe())
        return {};
    // An object already in the scene under this name is adopted before a new one is made, which
    // avoids a second root.
    if (!m_RootInstance)
        m_RootInstance = SceneObject::Find(kRootName);
    if (!m_RootInstance)
        m_RootInstance = SceneObject::New(kRootName);
    return m_RootInstance;
}

void NcEffectBehaviour::SetActiveRecursively(SceneObject& obj, bool b)
{
    SceneObjectTools::SetActiveRecursively(obj, b);
}

void NcEffectBehaviour::RemoveAllChildObject(SceneObject& parent, bool immediately)
{
    // Iterates over a copy, because destroying a child may change the parent's own list.
    const std::vector<Ref<Transform>> children = parent.GetTransform()->Children();
    for (const Ref<Transform>& child : children | std::views::reverse)
        if (child)
            immediately ? DestroyNow(child->GetSceneObject()) : Destroy(child->GetSceneObject());
}

} // namespace vandrel
