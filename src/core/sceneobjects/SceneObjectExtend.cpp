/*
 * Attaches script methods to SceneObject for finding and adding children, changing parents and
 * layers, and handling poses. Describe registers the lookup and layer methods itself, then passes
 * the same builder to DescribeFamily, DescribePose and DescribeSpaces, which forward to the
 * object's Transform. The component lookups build on GetChild, and AddChild uses SetLayer to bring
 * a whole copied hierarchy onto the parent's layer. Nothing is kept between calls.
 */
#include "core/sceneobjects/SceneObjectExtend.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// The accessors are template arguments, so the lambdas capture nothing. The setter is registered
// twice under one name, for three numbers and for a Vector3.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
void DescribeVector(TypeBuilder<SceneObject>& type, const char* getter, const char* setter)
{
    type.Method(getter, [](SceneObject& go) {
        const Vector3 value = std::invoke(Get, *go.GetTransform());
        return std::tuple(value.x, value.y, value.z);
    });
    type.Method(setter, [](SceneObject& go, float x, float y, float z) {
        std::invoke(Set, *go.GetTransform(), Vector3(x, y, z));
    });
    type.Method(setter, [](SceneObject& go, Vector3 value) { std::invoke(Set, *go.GetTransform(), value); });
}

template <void (Transform::*Set)(Quaternion)>
void DescribeRotation(TypeBuilder<SceneObject>& type, const char* setter)
{
    // Scripts pass w last, while the constructor call puts it first: (0, 0, 0, 1) becomes
    // Quaternion(1, 0, 0, 0), the identity. Keeping the script's order would give another
    // rotation.
    type.Method(setter, [](SceneObject& go, float x, float y, float z, float w) {
        std::invoke(Set, *go.GetTransform(), Quaternion(w, x, y, z));
    });
    type.Method(setter, [](SceneObject& go, Quaternion rot) { std::invoke(Set, *go.GetTransform(), rot); });
}

void DescribePose(TypeBuilder<SceneObject>& type)
{
    using T = Transform;
    DescribeVector<&T::Position, &T::SetPosition>(type, "GetPosition", "SetPosition");
    DescribeVector<&T::LocalPosition, &T::SetLocalPosition>(type, "GetLocalPosition", "SetLocalPosition");
    DescribeVector<&T::EulerAngles, &T::SetEulerAngles>(type, "GetEulerAngles", "SetEulerAngles");
    DescribeVector<&T::LocalEulerAngles, &T::SetLocalEulerAngles>(type, "GetLocalEulerAngles", "SetLocalEulerAngles");
    // Despite the short names, these work on the local scale, whereas GetPosition and SetPosition
    // have separate local variants.
    DescribeVector<&T::LocalScale, &T::SetLocalScale>(type, "GetScale", "SetScale");
    DescribeRotation<&T::SetRotation>(type, "SetRotation");
    DescribeRotation<&T::SetLocalRotation>(type, "SetLocalRotation");
    // SetForward goes through the checked function below, so that a zero vector from a script is
    // ignored.
    type.Method("SetForward", &SceneObjectExtend::SetForward).Method("ResetTransform", [](SceneObject& obj) {
        obj.GetTransform()->ResetLocalPose();
    });
}

void DescribeSpaces(TypeBuilder<SceneObject>& type)
{
    // Points are converted by the transform's own functions, vectors by MultiplyVector with its
    // matrices, so the two kinds are not interchangeable.
    type.Method("TransformWorldToLocalPoint",
                [](SceneObject& go, Vector3 point) { return go.GetTransform()->PointToLocal(point); })
        .Method("TransformLocalToWorldPoint",
                [](SceneObject& go, Vector3 point) { return go.GetTransform()->PointToWorld(point); })
        .Method("TransformWorldToLocalVector",
                [](SceneObject& go, Vector3 v) { return MultiplyVector(go.GetTransform()->WorldToLocal(), v); })
        .Method("TransformLocalToWorldVector",
                [](SceneObject& go, Vector3 v) { return MultiplyVector(go.GetTransform()->LocalToWorld(), v); });
}

void SetParent(SceneObject& obj, const Ref<Transform>& parent, bool worldPositionStays)
{
    obj.GetTransform()->SetParent(parent, worldPositionStays);
}

void SetParentObject(SceneObject& obj, const Ref<SceneObject>& parentGo, bool worldPositionStays)
{
    // A null object is passed on as a null Transform instead of being dereferenced.
    SetParent(obj, parentGo ? parentGo->GetTransform() : nullptr, worldPositionStays);
}

void DescribeFamily(TypeBuilder<SceneObject>& type)
{
    // Two overloads share the name, so scripts may give the parent as a Transform or as a
    // SceneObject.
    type.Method("SetParent", &SetParent, true)
        .Method("SetParent", &SetParentObject, true)
        .Method("SetAsLastSibling", [](SceneObject& go) { go.GetTransform()->SetAsLastSibling(); })
        .Method("SetAsFirstSibling", [](SceneObject& go) { go.GetTransform()->SetAsFirstSibling(); })
        .Method("SetSiblingIndex", [](SceneObject& go, int index) { go.GetTransform()->SetSiblingIndex(index); })
        .Method("GetSiblingIndex", [](SceneObject& go) { return go.GetTransform()->SiblingIndex(); });
}

} // namespace

void SceneObjectExtend::Describe(TypeBuilder<SceneObject>& type)
{
    using ComponentLookup = Ref<Component> (*)(SceneObject&, std::string_view, const Type&);
    // GetChildComponent and GetOrAddChildComponent also exist as templates; the cast to
    // ComponentLookup picks the overload that takes the type at run time.
    type.ForScripts()
        .Method("GetChild", &GetChild, "")
        .Method("GetChildComponent", static_cast<ComponentLookup>(&GetChildComponent))
        .Method("GetOrAddChildComponent", static_cast<ComponentLookup>(&GetOrAddChildComponent))
        .Method("GetOrAddComponent", [](SceneObject& go, const Type& wanted) { return go.GetOrAddComponent(wanted); })
        .Method("FindInChildByName", &FindInChildByName)
        .Method("AddChild", &AddChild, nullptr)
        .Method("SetLayer", &SetLayer)
        .Method("SetChildLayer", &SetChildLayer);
    DescribeFamily(type);
    DescribePose(type);
    DescribeSpaces(type);
}

Ref<SceneObject> SceneObjectExtend::GetChild(SceneObject& obj, std::string_view path)
{
    const Ref<Transform> child = obj.GetTransform()->Find(path);
    return child ? child->GetSceneObject() : nullptr;
}

Ref<Component> SceneObjectExtend::GetChildComponent(SceneObject& go, std::string_view path, const Type& type)
{
    // A missing child and a missing component both give null, so the caller cannot tell them
    // apart.
    const Ref<SceneObject> child = GetChild(go, path);
    return child ? child->GetComponent(type) : nullptr;
}

Ref<Component> SceneObjectExtend::GetOrAddChildComponent(SceneObject& go, std::string_view path, const Type& type)
{
    // Only the component is added when absent; a missing child is not created.
    const Ref<SceneObject> child = GetChild(go, path);
    return child ? child->GetOrAddComponent(type) : nullptr;
}

Ref<SceneObject> SceneObjectExtend::FindInChildByName(SceneObject& go, std::string_view name)
{
    // Each child is tested before its own subtree, and that subtree is searched before the next
    // sibling. If the children are A, which holds an X, and then another X, the one inside A is
    // returned.
    for (const Ref<Transform>& child : go.GetTransform()->Children()) {
        if (child->Name() == name)
            return child->GetSceneObject();
        if (const Ref<SceneObject> found = FindInChildByName(*child->GetSceneObject(), name))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObjectExtend::AddChild(SceneObject& parent, const Ref<SceneObject>& child)
{
    const Ref<SceneObject> added =
        child ? Instantiate(child, parent.GetTransform()) : SceneObject::New("", parent.GetTransform());
    // The copy takes the original's name, whatever Instantiate called it.
    if (child)
        added->SetName(child->Name());
    // A copy may bring the original's local pose along, so it is reset after the parent is set.
    added->GetTransform()->ResetLocalPose();
    // Done on the finished hierarchy, so that the copied descendants change layer too.
    SetLayer(*added, parent.Layer());
    return added;
}

void SceneObjectExtend::SetLayer(SceneObject& go, int layer)
{
    go.ForEachInHierarchy([layer](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObjectExtend::SetChildLayer(SceneObject& go, int layer)
{
    // SetLayer covers each child's whole subtree, so everything below go changes and go itself
    // does not.
    for (const Ref<Transform>& child : go.GetTransform()->Children())
        SetLayer(*child->GetSceneObject(), layer);
}

void SceneObjectExtend::SetForward(SceneObject& go, float x, float y, float z)
{
    // A zero vector has no direction to face, so the rotation stays as it is. One component other
    // than 0 is enough: (0, 0, 0.1) is applied.
    if (x != 0 || y != 0 || z != 0)
        go.GetTransform()->SetForward({x, y, z});
}

} // namespace vandrel
