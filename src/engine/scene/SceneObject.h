// A named thing in the scene: a transform and the components that sit on it. Including this brings all three.
#pragma once

#include "engine/scene/UiRect.h"

namespace vandrel {

// How a search hands over what it found: a component class by Ref, an interface by a pointer that is good for the
// frame.
template <class T>
using Found = std::conditional_t<std::derived_from<T, Component>, Ref<T>, T*>;

class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    // An empty, active object. Under a parent it starts at the parent's origin.
    static Ref<SceneObject> New(std::string name = {}, const Ref<Transform>& parent = {});

    // Active objects only. A name or a path may begin anywhere in the scene; one that opens with "/", at a root.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    // Every T on an active object of the scene.
    template <class T>
    static std::vector<Found<T>> FindComponents();

    ~SceneObject() override;

    Ref<Transform> GetTransform() const { return transform; }
    Ref<SceneObject> Parent() const;

    // Empty until MakeUiRect.
    Ref<UiRect> GetUiRect() const;
    Ref<UiRect> MakeUiRect();

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    // Marks the root of its hierarchy to outlive scene loads.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    // On an active object, the component has been created and enabled when this returns.
    Ref<Component> AddComponent(const Type& type);
    Ref<Component> GetComponent(const Type& type) const;
    Ref<Component> GetOrAddComponent(const Type& type);

    // The transform first, then in the order of adding. Copy the list before a loop that calls into them.
    const std::vector<Ref<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> AddComponent()
    {
        if constexpr (std::derived_from<T, Transform>) {
            return Cast<T>(AddComponent(TypeOf<T>()));
        } else {
            const Ref<T> component = MakeRef<T>();
            Attach(component);
            return component;
        }
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    Found<T> GetComponent() const
    {
        for (const Ref<Component>& component : components)
            if (T* found = As<T>(component))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<Found<T>> GetComponents() const
    {
        std::vector<Found<T>> all;
        AppendComponents<T>(all);
        return all;
    }

    // On the object and below it, parents first. Inactive descendants are passed over unless asked for.
    template <class T>
    std::vector<Found<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Found<T>> all;
        ForEachInHierarchy([&](SceneObject& object) { object.AppendComponents<T>(all); }, includeInactive);
        return all;
    }

    template <class T>
    Found<T> GetComponentInChildren(bool includeInactive = false) const
    {
        const std::vector<Found<T>> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // On the object or the nearest ancestor that has one, active or not.
    template <class T>
    Found<T> GetComponentInParent() const
    {
        for (const Transform* at = transform.Get(); at; at = at->parent)
            if (Found<T> found = at->owner->GetComponent<T>())
                return found;
        return nullptr;
    }

    // The object, then its descendants, depth first. `visit` must not change the hierarchy.
    void ForEachInHierarchy(const std::function<void(SceneObject&)>& visit, bool includeInactive = true) const;

    // A hierarchy that is asleep lies outside the scene and none of its components is created: a template, or a copy
    // that is still being filled. Wake puts it into the scene, keeping its local pose.
    static Ref<SceneObject> NewAsleep(std::string name);
    Ref<SceneObject> CopyAsleep() const;
    void Wake(const Ref<Transform>& parent = {});

    // A copy at the root of the scene, with the references inside the hierarchy pointing into the copy.
    Ref<Object> Copy() const override;

private:
    friend class Component;
    friend class SceneReader;
    friend class Scenes;
    friend class Transform;
    friend class UiRect;
    friend Ref<SceneObject>;

    SceneObject() = default;

    template <class T>
    static T* As(const Ref<Component>& component)
    {
        if constexpr (std::derived_from<T, Component>)
            return component->GetType().IsA(TypeOf<T>()) ? static_cast<T*>(component.Get()) : nullptr;
        else
            return dynamic_cast<T*>(component.Get());
    }

    template <class T>
    void AppendComponents(std::vector<Found<T>>& all) const
    {
        for (const Ref<Component>& component : components)
            if (T* found = As<T>(component))
                all.emplace_back(found);
    }

    static void WakeTogether(const std::vector<Ref<SceneObject>>& roots);
    static void Synchronise(const std::vector<Ref<Component>>& changed);
    static void ForEachActive(const std::function<void(SceneObject&)>& visit);

    // Place puts a component on the object without a word to it; Attach also starts its life.
    Ref<Component> Place(const Type& type);
    void Place(const Ref<Component>& component);
    void Attach(const Ref<Component>& component);
    void AnnounceAttached();
    std::vector<Ref<Component>> ComponentsInHierarchy() const;
    Ref<SceneObject> CopyShape(std::vector<std::pair<Ref<Object>, Ref<Object>>>& pairs) const;

    void RefreshActive();
    void CollectActiveChanges(bool isParentActive, std::vector<Ref<Component>>& changed);
    void Notify(void (Component::*callback)()) const;
    void NotifyHierarchy(void (Component::*callback)()) const;
    void Dismantle() override;
    void DestroyParts();

    Ref<UiRect> transform;
    std::vector<Ref<Component>> components;
    Ref<SceneObject> keptByHierarchy; // itself, from when it joins the scene or a parent until it is destroyed
    std::string tag = "Untagged";
    int layer = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isKeptAcrossScenes = false;
};

// A copy under a parent, with the original's local pose. Its components are created after it is in place.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent);

// A copy at the root of the scene, in the given pose before its components are created.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation);

template <class T>
std::vector<Found<T>> SceneObject::FindComponents()
{
    std::vector<Found<T>> all;
    ForEachActive([&](SceneObject& object) { object.AppendComponents<T>(all); });
    return all;
}

template <class T>
auto Component::GetComponent() const
{
    return GetSceneObject()->template GetComponent<T>();
}

} // namespace vandrel
