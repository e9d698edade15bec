// Operations that scripts call as methods of a scene object. The pose's getters and setters, which spare scripts the
// making of vectors, exist for scripts alone.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class SceneObjectExtend {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    // The object itself for an empty path. These are empty when there is no such child.
    static Ref<SceneObject> GetChild(SceneObject& obj, std::string_view path);
    static Ref<Component> GetChildComponent(SceneObject& go, std::string_view path, const Type& type);
    static Ref<Component> GetOrAddChildComponent(SceneObject& go, std::string_view path, const Type& type);

    template <class T>
    static Ref<T> GetChildComponent(SceneObject& go, std::string_view path)
    {
        return Cast<T>(GetChildComponent(go, path, TypeOf<T>()));
    }

    template <class T>
    static Ref<T> GetOrAddChildComponent(SceneObject& go, std::string_view path)
    {
        return Cast<T>(GetOrAddChildComponent(go, path, TypeOf<T>()));
    }

    // Depth first, among the descendants only.
    static Ref<SceneObject> FindInChildByName(SceneObject& go, std::string_view name);

    // A copy of `child`, or an empty object, at the parent's origin and on its layer.
    static Ref<SceneObject> AddChild(SceneObject& parent, const Ref<SceneObject>& child);

    // Both reach all descendants; the second leaves the object itself alone.
    static void SetLayer(SceneObject& go, int layer);
    static void SetChildLayer(SceneObject& go, int layer);

    // Does nothing for the zero vector.
    static void SetForward(SceneObject& go, float x, float y, float z);
};

} // namespace vandrel
