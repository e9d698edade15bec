#include "core/sceneobjects/SceneObjectTools.h"

#include "core/sceneobjects/SceneObjectExtend.h"
#include "engine/animation/Animation.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Copying.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace vandrel {
namespace {

// A depth-first walk that takes children from the last to the first, and only where it is told to go down.
class PendingObjects {
public:
    explicit PendingObjects(SceneObject& root) : stack{&root} {}

    Ref<SceneObject> Pop()
    {
        if (stack.empty())
            return nullptr;
        const Ref<SceneObject> top = stack.back();
        stack.pop_back();
        return top;
    }

    void PushChildrenOf(const SceneObject& object)
    {
        constexpr size_t kCapacity = 1024;
        for (const Ref<Transform>& child : object.GetTransform()->Children()) {
            CheckIndex(std::ssize(stack), kCapacity);
            stack.push_back(child->GetSceneObject());
        }
    }

private:
    std::vector<Ref<SceneObject>> stack;
};

void ListSkinnedMesh(WorldSkeleton& skinned, std::vector<std::string>& lines)
{
    const std::vector<WorldSkeleton::BoneWeight> boneWeights = skinned.BoneWeights();
    lines.push_back(fmt::format("vertexCount: {}", skinned.PosedMesh().vertices.size()));
    lines.push_back(fmt::format("triangles: {}", skinned.PosedMesh().indices.size() / 3));
    lines.push_back(fmt::format("bws: {}", boneWeights.size()));
    for (const auto& [bones, weights] : boneWeights)
        lines.push_back(fmt::format("  {0}A={1}, {2}B={3}, {4}C={5}, {6}D={7}", bones[0], weights[0], bones[1],
                                    weights[1], bones[2], weights[2], bones[3], weights[3]));
}

} // namespace

Ref<Component> SceneObjectTools::CreateComponent(const Type& type)
{
    return SceneObject::New()->AddComponent(type);
}

Ref<SceneObject> SceneObjectTools::CreateSceneObject(const Type& type)
{
    return CreateComponent(type)->GetSceneObject();
}

Ref<Component> SceneObjectTools::CopyComponent(const Component& original, SceneObject& destination, bool isCreateNew)
{
    const Type& type = original.GetType();
    const Ref<Component> copy = isCreateNew ? destination.AddComponent(type) : destination.GetComponent(type);
    if (!copy)
        throw Error("{} has no {} to copy to", destination.Name(), type.name);
    CopyMap copies;
    CopyMembers(original, *copy, copies);
    return copy;
}

void SceneObjectTools::DestroyComponent(SceneObject& go, const Type& type)
{
    Destroy(go.GetComponent(type));
}

void SceneObjectTools::DestroyEmptyAnimation(SceneObject& go)
{
    if (const Ref<Animation> animation = go.GetComponent<Animation>(); animation && animation->GetClipCount() == 0)
        Destroy(animation);
}

Ref<SceneObject> SceneObjectTools::FindChildByName(SceneObject& go, const std::string& name)
{
    if (const auto cached = path_caches.find(name); cached != path_caches.end())
        if (const Ref<SceneObject> found = SceneObjectExtend::GetChild(go, cached->second);
            found && found->Name() == name)
            return found;

    PendingObjects pending(go);
    while (const Ref<SceneObject> object = pending.Pop()) {
        if (object->Name() == name) {
            path_caches[name] = GetPath(&go, object);
            return object;
        }
        pending.PushChildrenOf(*object);
    }
    return nullptr;
}

std::string SceneObjectTools::GetPath(const Ref<SceneObject>& parent, const Ref<SceneObject>& child)
{
    std::vector<std::string> names;
    for (Ref<SceneObject> at = child; at && at != parent; at = at->Parent())
        names.push_back(at->Name());
    std::ranges::reverse(names);
    return Join(names, "/");
}

bool SceneObjectTools::SetLayers(const Ref<SceneObject>& parentObj, int layer)
{
    if (!parentObj)
        return false;
    SceneObjectExtend::SetLayer(*parentObj, layer);
    return true;
}

void SceneObjectTools::SetLayers(SceneObject& go, int layer, uint32_t mask)
{
    PendingObjects pending(go);
    while (const Ref<SceneObject> object = pending.Pop()) {
        if (!(mask >> object->Layer() & 1))
            continue;
        object->SetLayer(layer);
        pending.PushChildrenOf(*object);
    }
}

void SceneObjectTools::SetParent(const Ref<SceneObject>& go, const Ref<SceneObject>& parent, bool resetTransform)
{
    if (!go || !parent || go->Parent() == parent)
        return;
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    if (resetTransform)
        ResetTransform(*go);
}

void SceneObjectTools::SetActiveRecursively(SceneObject& target, bool bActive)
{
    for (const Ref<Transform>& transform : target.GetComponentsInChildren<Transform>(true))
        if (transform)
            transform->GetSceneObject()->SetActive(bActive);
}

void SceneObjectTools::dumpResource(SceneObject& go)
{
    const std::vector<Ref<Transform>> bones = go.GetComponentsInChildren<Transform>();
    std::vector<std::string> lines = {"dumo of '" + go.Name() + "'", fmt::format("Bones: {}", bones.size())};
    for (const Ref<Transform>& bone : bones)
        lines.push_back("   " + bone->Name());
    if (const Ref<WorldSkeleton> skinned = go.GetComponentInChildren<WorldSkeleton>())
        ListSkinnedMesh(*skinned, lines);
    Log::Info("{}", Join(lines, "\n"));
}

} // namespace vandrel
