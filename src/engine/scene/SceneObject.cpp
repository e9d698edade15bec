#include "engine/scene/SceneObject.h"

#include "engine/reflect/Copying.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"

namespace vandrel {
namespace {

std::vector<Ref<Component>> ComponentsBelow(const SceneObject& top, const Type& type, bool includeInactive)
{
    std::vector<Ref<Component>> all = top.GetComponentsInChildren<Component>(includeInactive);
    std::erase_if(all, [&](const Ref<Component>& component) { return !component->GetType().IsA(type); });
    return all;
}

Ref<Component> FirstComponentBelow(const SceneObject& top, const Type& type, bool includeInactive)
{
    const std::vector<Ref<Component>> all = ComponentsBelow(top, type, includeInactive);
    return all.empty() ? nullptr : all.front();
}

// The first active object at the path below `from`, or at or below any active descendant when `anywhere` is set.
Ref<SceneObject> FindActive(const std::vector<Ref<Transform>>& from, std::string_view path, bool anywhere)
{
    const size_t slash = path.find('/');
    for (const Ref<Transform>& transform : from) {
        const Ref<SceneObject> object = transform->GetSceneObject();
        if (!object->IsActiveInHierarchy())
            continue;
        Ref<SceneObject> found;
        if (object->Name() == path.substr(0, slash))
            found = slash == path.npos ? object : FindActive(transform->Children(), path.substr(slash + 1), false);
        if (!found && anywhere)
            found = FindActive(transform->Children(), path, true);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    type.ForScripts()
        .Function("New", &New, "", nullptr)
        .Function("Find", &Find)
        .Function("FindWithTag", &FindWithTag)
        .Property("transform", &SceneObject::GetTransform)
        .Property("activeSelf", &SceneObject::IsActiveSelf)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Method("AddComponent", [](SceneObject& self, const Type& wanted) { return self.AddComponent(wanted); })
        .Method("GetComponent", [](SceneObject& self, const Type& wanted) { return self.GetComponent(wanted); })
        .Method("GetComponentInChildren", &FirstComponentBelow, false)
        .Method("GetComponentsInChildren", &ComponentsBelow, false);
    type.ForBoth()
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag);

    TypeBuilder<Object>().ForScripts().Function("Instantiate", [](SceneObject& original, const Ref<Transform>& parent) {
        return Instantiate(&original, parent);
    });
}

Ref<SceneObject> SceneObject::New(std::string name, const Ref<Transform>& parent)
{
    const Ref<SceneObject> object = NewAsleep(std::move(name));
    object->Wake(parent);
    return object;
}

Ref<SceneObject> SceneObject::NewAsleep(std::string name)
{
    const Ref<SceneObject> object = MakeRef<SceneObject>();
    object->SetName(std::move(name));
    object->transform = MakeRef<UiRect>();
    object->transform->stage = Component::Stage::Started; // a transform has nothing to start
    object->Place(object->transform);
    return object;
}

// Only a hierarchy that is asleep can be let go of without having been destroyed.
SceneObject::~SceneObject()
{
    if (!transform)
        return;
    for (const Ref<Transform>& child : std::vector(transform->Children())) {
        child->Unlink();
        DestroyNow(child->owner);
    }
    for (const Ref<Component>& component : std::exchange(components, {})) {
        component->owner = nullptr;
        DestroyNow(component);
    }
}

Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    const bool isFromRoot = path.starts_with('/');
    const Ref<SceneObject> found = FindActive(Transform::SceneRoots(), path.substr(isFromRoot), false);
    return found || isFromRoot ? found : FindActive(Transform::SceneRoots(), path, true);
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag)
{
    const std::vector<Ref<SceneObject>> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag)
{
    std::vector<Ref<SceneObject>> all;
    ForEachActive([&](SceneObject& object) {
        if (object.tag == tag)
            all.emplace_back(&object);
    });
    return all;
}

Ref<SceneObject> SceneObject::Parent() const
{
    return transform->parent ? transform->parent->owner : nullptr;
}
Ref<UiRect> SceneObject::GetUiRect() const
{
    return transform && transform->isRectangle ? transform : nullptr;
}

Ref<UiRect> SceneObject::MakeUiRect()
{
    transform->BecomeRectangle();
    return transform;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(isActiveSelf, active) != active) // the hierarchy is kept up to date by every other change
        RefreshActive();
}

void SceneObject::SetLayer(int newLayer)
{
    if (newLayer < 0 || newLayer >= Layers::kCount)
        throw Error("there is no layer {}", newLayer);
    layer = newLayer;
}

void SceneObject::KeepAcrossScenes()
{
    transform->Root()->owner->isKeptAcrossScenes = true;
}
bool SceneObject::IsKeptAcrossScenes() const
{
    return transform->Root()->owner->isKeptAcrossScenes;
}

Ref<Component> SceneObject::AddComponent(const Type& type)
{
    if (type.IsA(TypeOf<Transform>()))
        return Place(type);
    if (!type.IsA(TypeOf<Component>()))
        throw Error("{} is no component", type.name);
    const Ref<Component> component = Cast<Component>(type.Create());
    Attach(component);
    return component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const
{
    for (const Ref<Component>& component : components)
        if (component->GetType().IsA(type))
            return component;
    return nullptr;
}

Ref<Component> SceneObject::GetOrAddComponent(const Type& type)
{
    const Ref<Component> existing = GetComponent(type);
    return existing ? existing : AddComponent(type);
}

void SceneObject::ForEachInHierarchy(const std::function<void(SceneObject&)>& visit, bool includeInactive) const
{
    if (!transform)
        return;
    visit(*transform->owner);
    for (const Ref<Transform>& child : transform->Children())
        if (includeInactive || child->owner->isActiveSelf)
            child->owner->ForEachInHierarchy(visit, includeInactive);
}

Ref<SceneObject> SceneObject::CopyAsleep() const
{
    std::vector<std::pair<Ref<Object>, Ref<Object>>> pairs;
    const Ref<SceneObject> copy = CopyShape(pairs);
    CopyMap copies;
    for (const auto& [from, to] : pairs)
        copies[from.Get()] = to;
    try {
        for (const auto& [from, to] : pairs)
            CopyMembers(*from, *to, copies);
    } catch (const std::exception&) {
        DestroyNow(copy);
        throw;
    }
    copy->AnnounceAttached();
    return copy;
}

void SceneObject::Wake(const Ref<Transform>& parent)
{
    if (transform->siblings)
        throw Error("{} is not the root of a sleeping hierarchy", Name());
    if (parent && parent->owner->IsBeingDestroyed())
        throw Error("nothing can be put under {} while it is being destroyed", parent->Name());
    transform->CheckDepthUnder(parent.Get());
    const Ref<SceneObject> above = parent ? parent->owner : nullptr;
    transform->Link(parent.Get());
    RefreshActive();
    if (above)
        above->Notify(&Component::OnChildrenChanged);
}

Ref<Object> SceneObject::Copy() const
{
    return Instantiate(transform->owner, nullptr);
}

// The first component that is created already finds every object of the scene.
void SceneObject::WakeTogether(const std::vector<Ref<SceneObject>>& roots)
{
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& root : roots) {
        root->transform->Link(nullptr);
        root->CollectActiveChanges(true, changed);
    }
    Synchronise(changed);
}

void SceneObject::Synchronise(const std::vector<Ref<Component>>& changed)
{
    for (const Ref<Component>& component : changed)
        if (component)
            component->Synchronise();
}

void SceneObject::ForEachActive(const std::function<void(SceneObject&)>& visit)
{
    for (const Ref<Transform>& root : Transform::SceneRoots())
        if (root->owner->isActiveInHierarchy)
            root->owner->ForEachInHierarchy(visit, false);
}

Ref<Component> SceneObject::Place(const Type& type)
{
    if (type.IsA(TypeOf<Transform>()))
        return &type == &TypeOf<UiRect>() ? MakeUiRect() : transform;
    const Ref<Component> component = Cast<Component>(type.Create());
    Place(component);
    return component;
}

void SceneObject::Place(const Ref<Component>& component)
{
    if (IsBeingDestroyed())
        throw Error("no component can be added to {} while it is being destroyed", Name());
    component->owner = this;
    components.push_back(component);
}

void SceneObject::Attach(const Ref<Component>& component)
{
    Place(component);
    component->AnnounceAttached();
    if (component)
        component->Synchronise();
}

void SceneObject::AnnounceAttached()
{
    for (const Ref<Component>& component : ComponentsInHierarchy())
        if (component)
            component->AnnounceAttached();
}

std::vector<Ref<Component>> SceneObject::ComponentsInHierarchy() const
{
    return GetComponentsInChildren<Component>(true);
}

// The objects and components alone, so that every reference has somewhere to point when the members are copied.
Ref<SceneObject> SceneObject::CopyShape(std::vector<std::pair<Ref<Object>, Ref<Object>>>& pairs) const
{
    const Ref<SceneObject> copy = NewAsleep(Name());
    copy->isActiveSelf = isActiveSelf;
    pairs.emplace_back(transform->owner, copy);
    for (const Ref<Component>& component : components)
        pairs.emplace_back(component, copy->Place(component->GetType()));
    for (const Ref<Transform>& child : transform->Children())
        child->owner->CopyShape(pairs)->transform->Link(copy->transform.Get());
    return copy;
}

// All flags change before the first callback runs, so each callback sees the hierarchy as it will be.
void SceneObject::RefreshActive()
{
    if (!transform)
        return;
    const Transform* parent = transform->parent;
    std::vector<Ref<Component>> changed;
    CollectActiveChanges(parent ? parent->owner->isActiveInHierarchy : transform->siblings != nullptr, changed);
    Synchronise(changed);
}

void SceneObject::CollectActiveChanges(bool isParentActive, std::vector<Ref<Component>>& changed)
{
    const bool active = isParentActive && isActiveSelf && !IsBeingDestroyed();
    if (std::exchange(isActiveInHierarchy, active) == active)
        return;
    changed.insert(changed.end(), components.begin(), components.end());
    for (const Ref<Transform>& child : transform->Children())
        child->owner->CollectActiveChanges(active, changed);
}

void SceneObject::Notify(void (Component::*callback)()) const
{
    if (components.size() <= 1)
        return;
    for (const Ref<Component>& component : std::vector(components))
        if (component && component->WasCreated())
            Guarded([&] { (*component.*callback)(); });
}

void SceneObject::NotifyHierarchy(void (Component::*callback)()) const
{
    for (const Ref<Component>& component : ComponentsInHierarchy())
        if (component && component->WasCreated())
            Guarded([&] { (*component.*callback)(); });
}

// Everything below is disabled first; then the components end, parents before children, while all can still be reached.
void SceneObject::Dismantle()
{
    RefreshActive();
    DestroyParts();
    const Ref<SceneObject> above = Parent();
    transform->Unlink();
    DestroyNow(transform);
    keptByHierarchy = nullptr;
    if (above && !above->IsBeingDestroyed())
        above->Notify(&Component::OnChildrenChanged);
}

void SceneObject::DestroyParts()
{
    for (const Ref<Component>& component : std::vector(components))
        if (component != transform)
            DestroyNow(component);
    for (const Ref<Transform>& child : std::vector(transform->Children()))
        if (child && child->parent == transform.Get())
            DestroyNow(child->owner);

    // A child that is left is the one whose destruction led here; it finishes on its own.
    for (const Ref<Transform>& child : std::vector(transform->Children()))
        child->Unlink();
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent)
{
    const Ref<SceneObject> copy = original->CopyAsleep();
    copy->Wake(parent);
    return copy;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation)
{
    const Ref<SceneObject> copy = original->CopyAsleep();
    copy->GetTransform()->SetLocalPosition(position);
    copy->GetTransform()->SetLocalRotation(rotation);
    copy->Wake();
    return copy;
}

} // namespace vandrel
