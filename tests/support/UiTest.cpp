/*
 * Sets up the scene that UI tests need and turns each pointer action into queued input followed by
 * RunFrames, so that the interface can react before the method returns.
 */
#include "support/UiTest.h"

#include "engine/input/Input.h"

namespace vandrel::test {

UiTest::UiTest()
{
    Build(R"({"name": "EventSystem", "EventSystem": {}})");
    canvas = Build(R"({"name": "Canvas", "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}})")
                 ->GetComponent<Canvas>();
}

Ref<SceneObject> UiTest::Show(std::string_view json)
{
    const Ref<SceneObject> object = Build(json, canvas->GetTransform());
    RunFrames();
    return object;
}

void UiTest::Press(Vector2 point, int finger)
{
    InputQueue::Press(point, finger);
    RunFrames();
}

void UiTest::MoveTo(Vector2 point, int finger)
{
    InputQueue::Move(point, finger);
    RunFrames();
}

void UiTest::Release(int finger)
{
    InputQueue::Release(finger);
    RunFrames();
}

void UiTest::Tap(Vector2 point)
{
    // The press gets its own call to RunFrames, so it is handled before the release is queued.
    Press(point);
    Release();
}

} // namespace vandrel::test
