/*
 * Keeps the tree of transforms and the pose of each. The local pose is what is stored: a change to
 * it goes through Moved, which marks the world matrices of the subtree stale, and LocalToWorld
 * rebuilds one when it is asked for. A transform stands in its parent's list of children or among
 * the scene roots, at the index in its slot, and those lists put off closing the gaps that
 * removals leave. SetParent checks the move before it changes anything, then unlinks, links,
 * restores the world pose and tells the components.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

// Hierarchies are walked recursively, so one without a limit could overflow the stack.
constexpr int kDeepestHierarchy = 512;

int HeightOf(const Transform& transform)
{
    int below = 0;
    for (const Ref<Transform>& child : transform.Children())
        below = std::max(below, HeightOf(*child));
    return below + 1;
}

// A scale of 0 yields 0 instead of infinity, so that a flattened parent still gives its children a
// finite local pose, which CheckFinite would otherwise refuse.
Vector3 Reciprocal(Vector3 scale)
{
    constexpr float kSmallest = 1e-12f;
    const auto invert = [](float value) { return std::abs(value) > kSmallest ? 1 / value : 0; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.ForBoth()
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.ForScripts()
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("forward", &Transform::Forward, &Transform::SetForward)
        .Property("worldScale", &Transform::WorldScale)
        .Property("parent", &Transform::Parent, [](Transform& self, const Ref<Transform>& to) { self.SetParent(to); })
        .Property("childCount", &Transform::ChildCount)
        .Method("SetParent", &Transform::SetParent, true)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("GetSiblingIndex", &Transform::SiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("LookAt", &Transform::LookAt, kUp)
        .Method("PointToWorld", &Transform::PointToWorld)
        .Method("PointToLocal", &Transform::PointToLocal);
}

Ref<Transform> Transform::Root()
{
    return parent ? parent->Root() : Ref(this);
}

void Transform::SetParent(const Ref<Transform>& newParent, bool keepWorldPose)
{
    Transform* const from = parent;
    Transform* const to = newParent.Get();
    if (to == from)
        return;
    // Without this test the parent chain could close into a ring, and walks up it, such as Path,
    // would not end.
    if (to && to->IsInside(*this))
        throw Error("{} cannot be put under {}: it would be its own ancestor", Name(), to->Name());
    if (owner->IsBeingDestroyed() || (to && to->owner->IsBeingDestroyed()))
        throw Error("{} cannot be moved while it or its new parent is being destroyed", Name());

    CheckDepthUnder(to);

    // Read before Unlink, which clears the parent that these are worked out from.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    Unlink();
    Link(to);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Scales multiply down the hierarchy, so the parent's share is divided out: a world scale
        // of 2 under a parent of 4 becomes 0.5.
        SetLocalScale(to ? scale * Reciprocal(to->WorldScale()) : scale);
    }

    owner->RefreshActive();
    owner->NotifyHierarchy(&Component::OnParentChanged);
    for (Transform* changed : {from, to})
        if (changed)
            changed->owner->Notify(&Component::OnChildrenChanged);
}

bool Transform::IsInside(const Transform& ancestor) const
{
    const Transform* at = this;
    while (at && at != &ancestor)
        at = at->parent;
    return at != nullptr;
}

Ref<Transform> Transform::GetChild(int index) const
{
    return Children()[CheckIndex(index, Children().size())];
}
const std::vector<Ref<Transform>>& Transform::SceneRoots()
{
    return Roots().Items();
}

// Takes one name off the path and leaves the rest to the transform it leads to. "Arm/Hand" gives
// the name "Arm" and the rest "Hand"; the next call has the name "Hand" and an empty rest, which
// returns the child itself.
Ref<Transform> Transform::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // The last name has no slash after it, and substr throws for a start beyond the end, hence the
    // limit.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    if (name == ".")
        return Find(rest);
    if (name == "..")
        return parent ? parent->Find(rest) : nullptr;
    // Siblings may share a name: when one lacks the rest of the path, the next is tried.
    for (const Ref<Transform>& child : Children())
        if (child->Name() == name)
            if (const Ref<Transform> found = child->Find(rest))
                return found;
    return nullptr;
}

std::string Transform::Path() const
{
    return parent ? parent->Path() + "/" + Name() : Name();
}

int Transform::SiblingIndex() const
{
    // A slot counts the gaps before it until Items closes them. Of slots 0, 1 and 2 with the first
    // removed, the last becomes 1 only here.
    if (siblings)
        siblings->Items();
    return slot;
}

void Transform::SetSiblingIndex(int index)
{
    if (!siblings)
        return;
    const int before = SiblingIndex();
    siblings->Move(*this, index);
    if (parent && slot != before)
        parent->owner->Notify(&Component::OnChildrenChanged);
}

void Transform::SetLocalPosition(Vector3 position)
{
    CheckFinite(position);
    if (std::exchange(localPosition, position) != position)
        Moved();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    CheckFinite(Vector3(glm::length(rotation)));
    rotation = glm::normalize(rotation);
    if (std::exchange(localRotation, rotation) != rotation)
        Moved();
}

void Transform::SetLocalScale(Vector3 scale)
{
    CheckFinite(scale);
    if (std::exchange(localScale, scale) != scale)
        Moved();
}

void Transform::ResetLocalPose()
{
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(Vector3(1));
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    // The conjugate undoes the parent's rotation, since at unit length it equals the inverse.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    if (const Vector3 direction = Normalized(point - Position()); direction != Vector3())
        SetRotation(LookRotation(direction, up));
}

const Matrix4& Transform::LocalToWorld() const
{
    // Asking the parent below makes every ancestor fresh too. A fresh transform thus never lies
    // below a stale one, which Moved relies on when it stops early.
    if (std::exchange(isWorldStale, false)) {
        Matrix4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vector4(localPosition, 1);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

// Undoes position, rotation and scale level by level rather than inverting the matrix, which has
// no inverse when a scale is 0. Nothing is cached: each call walks up to the root.
Matrix4 Transform::WorldToLocal() const
{
    const Matrix4 unscaled = glm::scale(Matrix4(1), Reciprocal(localScale));
    const Matrix4 local = glm::translate(unscaled * glm::mat4_cast(glm::conjugate(localRotation)), -localPosition);
    return parent ? local * parent->WorldToLocal() : local;
}

void Transform::CheckDestroyable() const
{
    if (owner && !owner->IsBeingDestroyed())
        throw Error("the transform of {} can only be destroyed with its object", Name());
}

Transform::Siblings& Transform::Roots()
{
    return Immortal<Siblings>();
}

// Adds the height of the moved subtree to the count of its new ancestors: two levels put under a
// transform that has one parent make 4.
void Transform::CheckDepthUnder(const Transform* newParent) const
{
    int depth = HeightOf(*this);
    for (const Transform* above = newParent; above; above = above->parent)
        ++depth;
    if (depth > kDeepestHierarchy)
        throw Error("{} would make a hierarchy more than {} objects deep", Name(), kDeepestHierarchy);
}

// The list that holds a transform also keeps its object.
void Transform::Link(Transform* newParent)
{
    parent = newParent;
    siblings = parent ? &parent->children : &Roots();
    siblings->Append(*this);
    owner->keptByHierarchy = owner;
    Moved();
    FollowParent();
}

void Transform::Unlink()
{
    if (siblings)
        std::exchange(siblings, nullptr)->Remove(*this);
    parent = nullptr;
}

// Whatever lies below a stale transform is stale already.
void Transform::Moved()
{
    if (!std::exchange(isWorldStale, true))
        for (const Ref<Transform>& child : Children())
            child->Moved();
}

void Transform::CheckFinite(Vector3 value) const
{
    if (!IsFinite(value))
        throw Error("the pose of {} must be finite", Name());
}

const std::vector<Ref<Transform>>& Transform::Siblings::Items() const
{
    // Erasing keeps the order, and Renumber brings each slot back in line with its index, which
    // Remove and Move depend on.
    if (std::exchange(gaps, 0) > 0) {
        std::erase(items, nullptr);
        Renumber();
    }
    return items;
}

void Transform::Siblings::Append(Transform& transform)
{
    // Keeps the list from growing without end when nobody reads it between removals and additions:
    // 3 gaps in 5 entries are closed, 2 are not.
    if (gaps > items.size() / 2)
        Items();
    transform.slot = static_cast<int>(items.size());
    items.emplace_back(&transform);
}

void Transform::Siblings::Remove(Transform& transform)
{
    items[transform.slot] = nullptr;
    ++gaps;
}

void Transform::Siblings::Move(Transform& transform, int index)
{
    // Items has to run before the slot is used, because closing gaps may change it.
    index = std::clamp(index, 0, static_cast<int>(Items().size()) - 1);
    const auto from = items.begin() + transform.slot, to = items.begin() + index;
    // What lies between shifts by one place: in A B C D, moving A to 2 gives B C A D, and moving D
    // to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    Renumber();
}

void Transform::Siblings::Renumber() const
{
    for (int slot = 0; const Ref<Transform>& item : items)
        item->slot = slot++;
}

} // namespace vandrel
