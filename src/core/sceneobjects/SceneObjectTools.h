// A native toolbox for scene objects and their components.
#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

namespace vandrel {

class SceneObjectTools {
public:
    // Both put the component on a new, unnamed object.
    static Ref<Component> CreateComponent(const Type& type);
    static Ref<SceneObject> CreateSceneObject(const Type& type);

    template <class T>
    static Ref<T> CreateComponent()
    {
        return Cast<T>(CreateComponent(TypeOf<T>()));
    }

    // Copies the stored members to a new component of the same class, or to the one that the destination must have.
    static Ref<Component> CopyComponent(const Component& original, SceneObject& destination, bool isCreateNew);

    template <class T>
    static Ref<T> CopyComponent(const Component& original, SceneObject& destination, bool isCreateNew)
    {
        return Cast<T>(CopyComponent(original, destination, isCreateNew));
    }

    static void DestroyComponent(SceneObject& go, const Type& type);
    static void DestroyEmptyAnimation(SceneObject& go);

    // Tries the path at which the name was last found, under whichever root; then searches from `go` itself down, last
    // children first. This and the masked SetLayers throw when more than 1024 objects are pending at once.
    static Ref<SceneObject> FindChildByName(SceneObject& go, const std::string& name);

    // From below `parent` down to `child`; from the scene's root when `parent` is no ancestor.
    static std::string GetPath(const Ref<SceneObject>& parent, const Ref<SceneObject>& child);

    // False for no object.
    static bool SetLayers(const Ref<SceneObject>& parentObj, int layer);

    // An object whose layer is not in the mask is left alone, with everything below it.
    static void SetLayers(SceneObject& go, int layer, uint32_t mask);

    // Keeps or resets the local pose. Does nothing when either is empty or `go` is a child of `parent` already.
    static void SetParent(const Ref<SceneObject>& go, const Ref<SceneObject>& parent, bool resetTransform);
    static void SetActiveRecursively(SceneObject& target, bool bActive);
    static bool IsActive(const SceneObject& target) { return target.IsActiveSelf(); }
    static void ResetTransform(SceneObject& obj) { obj.GetTransform()->ResetLocalPose(); }

    // Lists the active hierarchy in the engine's log.
    static void dumpResource(SceneObject& go);

private:
    static inline std::map<std::string, std::string> path_caches;
};

} // namespace vandrel
