// Poses and UI rectangles by plain numbers, so that scripts need make no vectors.
#include "engine/layout/Layout.h"
#include "startup/luautil/LuaUtil.h"

namespace vandrel {
namespace {

template <Vector3 (Transform::*get)() const>
std::tuple<float, float, float> Get3(SceneObject& object)
{
    const Vector3 value = std::invoke(get, *object.GetTransform());
    return {value.x, value.y, value.z};
}

template <void (Transform::*set)(Vector3)>
void Set3(SceneObject& object, float x, float y, float z)
{
    std::invoke(set, *object.GetTransform(), Vector3(x, y, z));
}

template <void (Transform::*set)(Vector3)>
void SetAll(SceneObject& object, float value)
{
    Set3<set>(object, value, value, value);
}

void SetParent(SceneObject& object, SceneObject& parent, bool worldPositionStays)
{
    object.GetTransform()->SetParent(parent.GetTransform(), worldPositionStays);
}

// Turns on the spot, and gives the model the same heading.
void FaceHorizontally(Transform& src, Transform& modelRoot, Vector3 point)
{
    constexpr float kShortestWay = 0.00001f;
    const Vector3 way = (point - src.Position()) * Vector3(1, 0, 1);
    if (!(glm::length(way) > kShortestWay))
        return;
    src.SetForward(Normalized(way));
    modelRoot.SetLocalEulerAngles({0, src.LocalEulerAngles().y, 0});
}

// Empty, with an error in the log, for an object without one.
Ref<UiRect> RectOf(const SceneObject& object)
{
    const Ref<UiRect> rect = object.GetUiRect();
    if (!rect)
        Log::Error("{}没有UiRect组件", object.Name());
    return rect;
}

template <Vector2 (UiRect::*get)() const>
std::tuple<float, float> Get2(SceneObject& object)
{
    const Ref<UiRect> rect = RectOf(object);
    const Vector2 value = rect ? std::invoke(get, *rect) : Vector2(0);
    return {value.x, value.y};
}

template <void (UiRect::*set)(Vector2)>
void Set2(SceneObject& object, float x, float y)
{
    if (const Ref<UiRect> rect = RectOf(object))
        std::invoke(set, *rect, Vector2(x, y));
}

std::tuple<float, float, float, float, float, float> GetObjAnchoredPivot(SceneObject& object)
{
    if (!RectOf(object))
        return {};
    return std::tuple_cat(Get2<&UiRect::AnchorMin>(object), Get2<&UiRect::AnchorMax>(object),
                          Get2<&UiRect::Pivot>(object));
}

void SetObjAnchoredPivot(SceneObject& object, float minX, float minY, float maxX, float maxY, float pivotX,
                         float pivotY)
{
    if (const Ref<UiRect> rect = RectOf(object)) {
        rect->SetAnchorMin({minX, minY});
        rect->SetAnchorMax({maxX, maxY});
        rect->SetPivot({pivotX, pivotY});
    }
}

void UIRotate(SceneObject& object, float angle)
{
    if (const Ref<UiRect> rect = RectOf(object))
        rect->SetEulerAngles({0, 0, angle});
}

std::vector<Vector3> GetUICorners(SceneObject& object, bool isLocal)
{
    const UiRect& rect = *object.GetUiRect();
    const std::array<Vector3, 4> corners = isLocal ? rect.LocalCorners() : rect.WorldCorners();
    return {corners.begin(), corners.end()};
}

} // namespace

void LuaUtil::DescribeTransforms(TypeBuilder<LuaUtil>& type)
{
    type.Function("GetObjPos3", &Get3<&Transform::Position>)
        .Function("SetObjPos3", &Set3<&Transform::SetPosition>)
        .Function("GetObjLocalPos3", &Get3<&Transform::LocalPosition>)
        .Function("SetObjLocalPos3", &Set3<&Transform::SetLocalPosition>)
        .Function("SetObjLocalPos", &SetAll<&Transform::SetLocalPosition>)
        .Function("GetObjRot3", &Get3<&Transform::EulerAngles>)
        .Function("SetObjRot3", &Set3<&Transform::SetEulerAngles>)
        .Function("GetObjLocalRot3", &Get3<&Transform::LocalEulerAngles>)
        .Function("SetObjLocalRot3", &Set3<&Transform::SetLocalEulerAngles>)
        .Function("GetObjLocalScale", [](SceneObject& object) { return object.GetTransform()->LocalScale().x; })
        .Function("SetObjLocalScale", &SetAll<&Transform::SetLocalScale>)
        .Function("SetObjLocalScale3", &Set3<&Transform::SetLocalScale>)
        .Function("SetObjParent", [](SceneObject& child, SceneObject& parent) { SetParent(child, parent, true); })
        .Function("SetParent", &SetParent)
        .Function("LookAtTarget3", [](SceneObject& object, float x, float y,
                                      float z) { object.GetTransform()->LookAt(Vector3(x, y, z)); })
        .Function("SrcLookAtTarget", [](Transform& src, Transform& modelRoot,
                                        Transform& target) { FaceHorizontally(src, modelRoot, target.Position()); })
        .Function("SrcLookAtTarget3", [](Transform& src, Transform& modelRoot, float x, float y, float z) {
            FaceHorizontally(src, modelRoot, Vector3(x, y, z));
        });
}

void LuaUtil::DescribeUiRects(TypeBuilder<LuaUtil>& type)
{
    type.Function("GetObjAnchoredPos", &Get2<&UiRect::AnchoredPosition>)
        .Function("SetObjAnchoredPos", &Set2<&UiRect::SetAnchoredPosition>)
        .Function("GetObjAnchoredSizeDelta", &Get2<&UiRect::SizeDelta>)
        .Function("SetObjAnchoredSizeDelta", &Set2<&UiRect::SetSizeDelta>)
        .Function("GetObjAnchoredPivot", &GetObjAnchoredPivot)
        .Function("SetObjAnchoredPivot", &SetObjAnchoredPivot)
        .Function("UIRotate", &UIRotate)
        .Function("GetUICorners", &GetUICorners)
        .Function("UpdateContentFitter", [](SceneObject& object) { Layout::RebuildNow(*object.GetUiRect()); });
}

} // namespace vandrel
