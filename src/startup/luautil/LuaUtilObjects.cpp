// The state of scene objects, distances, and what lies under a finger.
#include "engine/animation/Animator.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Shadow.h"
#include "startup/luautil/LuaUtil.h"

namespace vandrel {
namespace {

void SetObjTag(SceneObject& object, const std::string& tag, bool isChild)
{
    const auto set = [&](SceneObject& one) { one.SetTag(tag); };
    isChild ? object.ForEachInHierarchy(set) : set(object);
}

void SetObjLayer(SceneObject& object, int layer, bool isChild)
{
    const auto set = [&](SceneObject& one) { one.SetLayer(layer); };
    isChild ? object.ForEachInHierarchy(set) : set(object);
}

void PlayAction(Animator& animator, const std::string& state, int layer, float normalizedTime, float crossFadeTime)
{
    if (animator.HasState(layer, Animator::HashOf(state)))
        animator.CrossFade(state, crossFadeTime, layer, normalizedTime);
}

bool CheckType(const Value& value, const Type& type)
{
    const RefCounted* const object = value.AsObject();
    return object ? &object->GetType() == &type : value.GetKind() == Kind::Struct && &value.GetType() == &type;
}

std::tuple<float, float, float> WorldToScreenPoint(SceneObject& cameraObject, SceneObject& object)
{
    const Vector3 point = cameraObject.GetComponent<Camera>()->WorldToScreenPoint(object.GetTransform()->Position());
    return {point.x, point.y, point.z};
}

// Empty unless the first finger is on the screen.
std::optional<Vector2> FirstTouch()
{
    if (Input::TouchCount() == 0 || Input::GetTouch(0).phase == TouchPhase::Ended)
        return std::nullopt;
    return Input::GetTouch(0).position;
}

bool IsUiAt(float x, float y)
{
    const Ref<EventSystem> events = EventSystem::Current();
    return events && !events->RaycastAll({x, y}).empty();
}

bool IsUiTouched()
{
    if (!EventSystem::Current())
        Log::Warning("EventSystem is missing in the scene!");
    const std::optional<Vector2> touch = FirstTouch();
    return touch && IsUiAt(touch->x, touch->y);
}

bool IsCanvasTouched(const Ref<EventSystem>&, GraphicRaycaster& raycaster)
{
    const std::optional<Vector2> touch = FirstTouch();
    return touch && !raycaster.Raycast(*touch).empty();
}

} // namespace

void LuaUtil::DescribeObjects(TypeBuilder<LuaUtil>& type)
{
    type.Function("ShowObject", [](SceneObject& object, bool isShow) { object.SetActive(isShow); })
        .Function("SetObjActiveTrue", [](SceneObject& object) { object.SetActive(true); })
        .Function("SetObjActiveFalse", [](SceneObject& object) { object.SetActive(false); })
        .Function("GetObjActive", [](SceneObject& object) { return object.IsActiveSelf(); })
        .Function("SetObjTag", &SetObjTag, false)
        .Function("SetObjLayer", &SetObjLayer, false)
        .Function("GetOrAddComponent", [](SceneObject& object, const Type& of) { return object.GetOrAddComponent(of); })
        .Function("CheckSceneObject", [](const Value& value) { return CheckType(value, TypeOf<SceneObject>()); })
        .Function("CheckType", &CheckType)
        .Function("PlayAction", &PlayAction, 0, 0.f, 0.f)
        .Function("SetOutLineColor", [](Outline& outline, float r, float g, float b, float a) {
            outline.SetEffectColor({r, g, b, a});
        });
}

void LuaUtil::DescribeSpace(TypeBuilder<LuaUtil>& type)
{
    type.Function("GetDistance",
                  [](SceneObject& one, SceneObject& other) {
                      return glm::distance(one.GetTransform()->Position(), other.GetTransform()->Position());
                  })
        .Function("GetDistance", [](float x1, float y1, float z1, float x2, float y2,
                                    float z2) { return glm::distance(Vector3(x1, y1, z1), Vector3(x2, y2, z2)); })
        .Function("GetMultiInputDistance",
                  [] { return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position); })
        .Function("WorldToScreenPoint", &WorldToScreenPoint)
        .Function("CheckGuiRaycastObjects", &IsUiTouched)
        .Function("CheckGuiRaycastObjects", &IsUiAt)
        .Function("CheckGuiRaycastObjects", &IsCanvasTouched);
}

} // namespace vandrel
