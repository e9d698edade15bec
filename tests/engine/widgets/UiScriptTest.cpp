/*
 * Builds a whole screen from Lua, presses its button through the input queue and checks from Lua
 * that the script's listener ran. Globals set by the first script, such as label, are still there
 * in the second.
 */
#include "engine/input/Input.h"
#include "support/ScriptTest.h"

namespace vandrel {
namespace {

using UiScriptTest = test::ScriptTest;

TEST_F(UiScriptTest, AScriptBuildsAScreenAndHearsItsControls)
{
    // Two characters at size 30 make the 60 that the fitter must give at once, since RebuildNow
    // does not wait for a frame. The slider limits 7 to its default maximum, so the listener hears
    // 1. A ScrollView without content and an Image without a sprite must answer too instead of
    // failing.
    Lua(R"(
        local root = SceneObject.New("Canvas")
        for _, class in ipairs{EventSystem, Canvas, CanvasScaler, GraphicRaycaster} do root:AddComponent(class) end
        root:AddComponent(VerticalLayoutGroup).childAlignment = TextAnchor.MiddleCenter

        local object = SceneObject.New("Ok")
        object.transform:SetParent(root.transform, false)
        label = object:AddComponent(Text)
        label.text, label.fontSize, label.color = "确定", 30, Color.New(1, 0, 0)
        object:AddComponent(Outline).effectColor = Color.New(0, 0, 1)
        object:AddComponent(ContentSizeFitter).horizontalFit = ContentSizeFitter.FitMode.PreferredSize
        Layout.RebuildNow(root.transform)
        near(object.transform.sizeDelta.x, 60)
        object:AddComponent(Button).onClick:Add(function() label.text = "好" end)

        local slider = SceneObject.New("Slider"):AddComponent(Slider)
        slider.onValueChanged:Add(function(value) heard = value end)
        slider.value = 7
        equal(heard, 1)
        equal(SceneObject.New("List"):AddComponent(ScrollView).verticalNormalizedPosition, 0)
        equal(SceneObject.New("Picture"):AddComponent(Image).sprite, nil)
    )");
    // The column centres its only child, so the middle of the screen hits the button.
    InputQueue::Press({360, 640});
    InputQueue::Release();
    // Press and release are only queued so far, and the frames deliver them to the button.
    RunFrames(3);
    // The new text has one character, which halves the width to 30. A point 5 right of the centre
    // is 5 in the label's own space, because the screen has a scale of 1 here.
    Lua(R"(
        equal(label.text, "好")
        near(label.preferredWidth, 30)
        equal(EventSystem.current:RaycastAll(Vector2.New(360, 640))[1].sceneObject, label.sceneObject)
        near(ScreenSpace.ToLocal(label.transform, Vector2.New(365, 640)).x, 5)
    )");
}

} // namespace
} // namespace vandrel
