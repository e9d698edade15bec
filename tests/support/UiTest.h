// The fixture of UI tests: an event system, and an overlay canvas whose units are the pixels of a 720x1280 screen.
// WithUi adds the same to another fixture: `WithUi<ScriptTest>`.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace vandrel::test {

template <class Fixture>
class WithUi : public Fixture {
protected:
    static constexpr Vector2 kCentre{360, 640};

    WithUi()
    {
        this->Build(R"({"name": "EventSystem", "EventSystem": {}})");
        this->Build(R"({"name": "Canvas", "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}})");
        canvas = The<Canvas>("Canvas");
    }

    // Builds a template under the canvas, and runs a frame.
    Ref<SceneObject> Show(std::string_view json)
    {
        const Ref<SceneObject> object = this->Build(json, canvas->GetTransform());
        this->RunFrames();
        return object;
    }

    // Each takes a frame, and a tap two.
    void Press(Vector2 point, int finger = 0)
    {
        InputQueue::Press(point, finger);
        this->RunFrames();
    }

    void MoveTo(Vector2 point, int finger = 0)
    {
        InputQueue::Move(point, finger);
        this->RunFrames();
    }

    void Release(int finger = 0)
    {
        InputQueue::Release(finger);
        this->RunFrames();
    }

    void Tap(Vector2 point)
    {
        Press(point);
        Release();
    }

    void Hold(Vector2 point, double seconds)
    {
        Press(point);
        this->RunSeconds(seconds);
        Release();
    }

    // The component of the active object with this name or path.
    template <class T>
    static Ref<T> The(std::string_view path)
    {
        return SceneObject::Find(path)->GetComponent<T>();
    }

    Ref<Canvas> canvas;
};

class UiTest : public WithUi<EngineTest> {};

} // namespace vandrel::test
