/*
 * Taps, holds and drags controls on a screen and compares what their functions wrote down. In the
 * scripts, note(text) makes a function that records the text; TakeHeard returns the records in
 * order and empties them, so each check covers what happened since the last one. Functions from
 * script and from native code are recorded together, which makes their order visible.
 */
#include "WidgetTest.h"
#include "presentation/ui/controls/MyButton.h"
#include "presentation/ui/controls/MyScrollRect.h"
#include "support/Pixels.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;

class MyButtonTest : public WidgetTest {
protected:
    MyButtonTest()
    {
        // The scale of 2 shows whether a press shrinks the button from its own scale and returns
        // it there, rather than to 1.
        object = Show(R"({"name": "Buy", "scale": [2, 2, 2], "Image": {"color": "#ff0000"}, "Shadow": {}})");
        Lua(R"lua(
            button = MyButton.Get(SceneObject.Find("Buy"))
            assert(MyButton.Get(button.transform) == button and MyButton.Get(nil) == nil)
            button:AddClick(function(obj) note(obj.name)() end, "ding")
            button:AddLongPress(note("long"))
            button:AddClickOnNotInteractable(note("refused"))
        )lua");
    }

    Ref<SceneObject> object;
};

TEST_F(MyButtonTest, ShrinksWhilePressedAndThenClicks)
{
    Lua(R"lua(
        equal(button.soundId, "ding")
        button:AddPress(function(_, down) note(down and "down" or "up")() end)
        button.onClickNative = note("native")
    )lua");
    Press(kCentre);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1.9f);
    Release();
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 2);
    EXPECT_EQ(TakeHeard(), "down up Buy native");

    // Call runs the script's click function without the native one. After RemoveClick the tap is
    // heard by the native function alone.
    Lua("button:Call() button:RemoveClick()");
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "Buy native");
}

TEST_F(MyButtonTest, ALongPressRepeatsAndSwallowsItsClick)
{
    // Without an interval a hold of one second reports once. At 0.2 s apart three reports fit into
    // it, so the first comes after about half a second; a hold of 0.3 s is too short and stays a
    // click.
    Lua("button.enableLongPress = true");
    Hold(kCentre, 1);
    EXPECT_EQ(TakeHeard(), "long");
    Lua("button.repeatPressInterval = 0.2");
    Hold(kCentre, 1);
    EXPECT_EQ(TakeHeard(), "long long long");
    Hold(kCentre, 0.3);
    EXPECT_EQ(TakeHeard(), "Buy");
}

TEST_F(MyButtonTest, ForgetsAPressThatEndedWhileItWasHidden)
{
    Lua("button.enableLongPress = true");
    Press(kCentre);
    Lua("button:SetActive(false)");
    // The button is hidden when the finger lifts and gets no release. It must drop the press by
    // itself, or it would report a long press or stay shrunk once shown again.
    Release();
    Lua("button:SetActive(true)");
    RunSeconds(1);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 2);
}

TEST_F(MyButtonTest, RefusesOrTurnsGrey)
{
    Lua("button.interactable = false");
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "refused");

    Lua("button.interactable = true button:SetDisable(true)");
    // With no transition and a white tint, the pixel shows the disabled look alone. Pure red turns
    // into 0.299, the weight of red in the usual grey formula.
    object->GetComponent<Button>()->transition = Selectable::Transition::None;
    object->GetComponent<Image>()->tint = Color::White();
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_THAT(PixelAt(360, 640), IsColor({0.299f, 0.299f, 0.299f}));
    EXPECT_FALSE(object->GetComponent<Shadow>()->IsEnabled());

    Lua("button:SetDisable(false)");
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "Buy");
    EXPECT_THAT(PixelAt(360, 640), IsColor({1, 0, 0}));
}

TEST_F(MyButtonTest, ADragIsNoClickAndAClickMayDestroyTheButton)
{
    Lua("EventTriggerListener.Get(button.sceneObject)");
    Press(kCentre);
    MoveTo(kCentre + Vector2(40, 0));
    Release();
    EXPECT_EQ(TakeHeard(), "");

    // The click destroys the button while it is still being handled. The frames after it would
    // bring out a late use, and the reference then reads as false.
    Lua(R"lua(
        button.onClickNative = note("native")
        button.sceneObject:AddComponent(CloseButton):UpdateClick(Object.DestroyNow)
    )lua");
    Tap(kCentre);
    RunFrames(10);
    EXPECT_FALSE(object);
}

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, RepeatButtonFiresOnlyWhileHeld)
{
    Show(R"({"name": "Plus", "Image": {}, "RepeatButton": {}})");
    Lua(R"lua(the("Plus", Reflect.Type("RepeatButton")).onLongClick:Add(note("+")))lua");
    // The tap and the hold give three marks between them, and the second after the release adds
    // none.
    Tap(kCentre);
    Hold(kCentre, 0.37);
    RunSeconds(1);
    EXPECT_EQ(TakeHeard(), "+ + +");
}

TEST_F(ControlsTest, ScrollViewReportsItsDragsToNativeCodeFirst)
{
    Show(R"({"name": "List", "Image": {}, "MyScrollRect": {"content": "Rows"},
             "children": [{"name": "Rows", "UiRect": {"sizeDelta": [100, 900]}}]})");
    The<MyScrollRect>("List")->onBeginDragNative.Add([&] { Lua("note('native')()"); });
    Lua(R"lua(
        list = the("List", MyScrollRect)
        list:AddBeginDrag(note("begin")) list:AddOnDrag(note("drag")) list:AddEngDrag(note("end"))
    )lua");
    // The first round expects the native function ahead of the script's. RemoveDrag then clears
    // both kinds, so the same drag is silent in the second round.
    for (const char* expected : {"native begin drag end", ""}) {
        Press(kCentre);
        MoveTo(kCentre + Vector2(0, 30));
        Release();
        EXPECT_EQ(TakeHeard(), expected);
        Lua("list:RemoveDrag()");
    }
}

TEST_F(ControlsTest, SliderValuesReachTheScript)
{
    Show(R"({"name": "Volume", "Slider": {}})");
    Lua(R"lua(
        local bridge = SliderValueEvent.Get(SceneObject.Find("Volume"))
        bridge:AddClick(function(value) note(value)() end)
        the("Volume", Slider).value = 0.5
        bridge:RemoveClick()
        the("Volume", Slider).value = 1
        SliderValueEvent.Get(SceneObject.New("Bare"))
    )lua");
    EXPECT_EQ(TakeHeard(), "0.5");
    EXPECT_THAT(TakeErrors(), ElementsAre("Bare,没有挂载Slider组件"));
}

TEST_F(ControlsTest, JoystickKeepsItsHandleInRangeAndReportsTheDirection)
{
    Show(R"({"name": "Stick", "Image": {}, "Joystick": {"background": ".", "handle": "Knob"},
             "children": [{"name": "Knob", "UiRect": {}}]})");
    // The function gets a direction and not a distance: 20 up is reported as 0,1 and 120 to the
    // right as 1,0, while the handle stops at 50. The release puts it back in the middle.
    Lua(R"lua(
        stick = the("Stick", Joystick)
        stick:AddDragFunc(function(to) note(to.x .. "," .. to.y)() end)
        stick:AddEndFunc(note("end"))
    )lua");
    Press(kCentre);
    MoveTo(kCentre + Vector2(0, 20));
    MoveTo(kCentre + Vector2(120, 0));
    EXPECT_EQ(The<UiRect>("Knob")->AnchoredPosition(), Vector2(50, 0));
    Release();
    EXPECT_EQ(TakeHeard(), "0,0 0,1 1,0 end");
    EXPECT_EQ(The<UiRect>("Knob")->AnchoredPosition(), Vector2(0));

    // A joystick without its two parts reports the lack when it is touched.
    Show(R"({"Image": {}, "Joystick": {}})");
    Tap(kCentre);
    EXPECT_THAT(TakeErrors(), ElementsAre("背景或手柄未赋值，请检查 Inspector 面板！"));
}

} // namespace
} // namespace vandrel::test
