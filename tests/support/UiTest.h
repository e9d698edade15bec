// The fixture of UI tests: an event system, and an overlay canvas whose units are the pixels of a 720x1280 screen.
#pragma once

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace vandrel::test {

class UiTest : public EngineTest {
protected:
    static constexpr Vector2 kCentre{360, 640};

    UiTest();

    // Builds a template under the canvas, and runs a frame.
    Ref<SceneObject> Show(std::string_view json);

    // Each takes a frame, and a tap two.
    void Press(Vector2 point, int finger = 0);
    void MoveTo(Vector2 point, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vector2 point);

    // The component of the active object with this name or path.
    template <class T>
    static Ref<T> The(std::string_view path)
    {
        return SceneObject::Find(path)->GetComponent<T>();
    }

    Ref<Canvas> canvas;
};

} // namespace vandrel::test
