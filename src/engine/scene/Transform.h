// A scene object's place: its parent, its ordered children, and its position, rotation and scale.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vandrel {

// A value that is not finite is refused with an error, so no position ever becomes not-a-number.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Ref<Transform> Parent() const { return parent; }
    Ref<Transform> Root();

    // An empty parent is the scene. Throws when the object would become its own ancestor.
    void SetParent(const Ref<Transform>& newParent, bool keepWorldPose = true);
    bool IsInside(const Transform& ancestor) const; // itself counts

    int ChildCount() const { return static_cast<int>(children.Items().size()); }
    Ref<Transform> GetChild(int index) const;

    // Copy the list before a loop that may change the hierarchy, as any call into other components may.
    const std::vector<Ref<Transform>>& Children() const { return children.Items(); }
    static const std::vector<Ref<Transform>>& SceneRoots();

    // By a "/"-separated path of names, active or not. The empty path is the transform itself, ".." its parent.
    Ref<Transform> Find(std::string_view path);

    // The names from the root down, joined with "/".
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void ResetLocalPose();

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vector3 point, Vector3 up = kUp);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const; // an axis of scale 0 maps to 0
    Vector3 PointToWorld(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vector3 PointToLocal(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }

protected:
    // The parent, or its rectangle, has changed.
    virtual void FollowParent() {}
    void CheckDestroyable() const override;

private:
    friend class SceneObject;
    friend class UiRect;

    // Removal leaves a gap that the next reader closes, so that emptying a long list takes linear time.
    class Siblings {
    public:
        const std::vector<Ref<Transform>>& Items() const;
        void Append(Transform& transform);
        void Remove(Transform& transform);
        void Move(Transform& transform, int index);

    private:
        void Renumber() const;

        mutable std::vector<Ref<Transform>> items;
        mutable size_t gaps = 0;
    };

    static Siblings& Roots();
    void CheckDepthUnder(const Transform* newParent) const;
    void Link(Transform* newParent);
    void Unlink();
    void Moved();
    void CheckFinite(Vector3 value) const;

    Transform* parent = nullptr;
    Siblings* siblings = nullptr; // null for the root of a hierarchy that is asleep
    Siblings children;
    int slot = 0;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Matrix4 localToWorld;
    mutable bool isWorldStale = true;
};

} // namespace vandrel
