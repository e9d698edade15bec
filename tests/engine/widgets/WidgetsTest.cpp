/*
 * Operates a button, a toggle, a slider and an input field the way a user does, with taps, drags
 * and keys, and checks the values that they show and report. Input goes through the InputQueue and
 * takes effect in the frames that run after it. The listeners collect what they hear in order, so
 * one comparison at the end also finds reports that are missing or come twice.
 */
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/UiTest.h"

namespace vandrel {
namespace {

using testing::ElementsAre;

class WidgetsTest : public test::UiTest {
protected:
    // Queues both the press and the release of the key, then runs frames so that the widget has
    // dealt with them before the caller looks.
    void Strike(Key key)
    {
        InputQueue::SetKey(key, true);
        InputQueue::SetKey(key, false);
        RunFrames(2);
    }

    void Type(std::string text)
    {
        InputQueue::Type(std::move(text));
        RunFrames();
    }
};

TEST_F(WidgetsTest, AButtonRunsItsStoredCallsAndListenersOnlyWhileItResponds)
{
    // The stored call names an object, its component and a property, and sets that property to the
    // argument when the button is clicked.
    const auto object =
        Show(R"({"Image": {}, "Button": {"clickCalls": [{"target": "Label:Text", "method": "text", "argument": "hit"}]},
        "children": [{"name": "Label", "Text": {}}]})");
    const Ref<Button> button = object->GetComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Press(kCentre);
    EXPECT_EQ(button->GetImage()->tint, button->pressedColor);
    Release();
    EXPECT_EQ(button->GetImage()->tint, Color::White());
    EXPECT_EQ(The<Text>("Label")->GetText(), "hit");

    button->SetInteractable(false);
    Tap(kCentre);
    button->SetInteractable(true);
    // The group sits on the canvas above the button, which is itself interactable again, so only
    // the group can stop this tap.
    canvas->GetSceneObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AToggleTurnsOverAndShowsItsMark)
{
    const auto toggle = Show(R"({"Toggle": {"checkMark": "Mark"}, "children": [{"name": "Mark", "Image": {}}]})")
                            ->GetComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });
    // The mark is hidden by its alpha and stays active.
    EXPECT_EQ(toggle->CheckMark()->tint.a, 0);
    Tap(kCentre);
    EXPECT_EQ(toggle->CheckMark()->tint.a, 1);
    // The toggle is already on after the tap, so this call must not be reported. Only the change
    // to false is.
    toggle->SetOn(true);
    toggle->SetOn(false);
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndTheKeysWithinItsRange)
{
    // The slider is 200 wide for a range of 10, so a step is 20 pixels. At 5 the fill is 100 wide
    // and the handle, 60 wide, covers 30 on either side of the centre.
    const auto slider = Show(R"({"UiRect": {"sizeDelta": [200, 40]}, "Image": {},
        "Slider": {"value": 5, "maxValue": 10, "wholeNumbers": true, "fillRect": "Fill", "handleRect": "Handle"}, "children": [
            {"name": "Fill", "UiRect": {"sizeDelta": [0, 0]}}, {"name": "Handle", "UiRect": {"sizeDelta": [60, 0]}}]})")
                            ->GetComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });
    EXPECT_EQ(slider->FillRect()->Size(), Vector2(100, 40));

    Press(kCentre + Vector2(25, 0)); // on the handle's edge: no jump
    // The pointer keeps its distance of 25 from the handle's middle, so the middle goes to 20
    // right of the centre, one step up to 6. The next move goes past the end and gives 10.
    MoveTo(kCentre + Vector2(45, 0));
    MoveTo(kCentre + Vector2(300, 0));
    Release();
    // The handle is now at the right end, so this tap meets the bare slider and jumps: 40 from the
    // left edge is 2. The key then takes one step down to 1.
    Tap(kCentre - Vector2(60, 0));
    Strike(Key::Left);
    // Not a number counts as the lowest value, here 0.
    slider->SetValue(NAN);
    EXPECT_THAT(values, ElementsAre(6, 10, 2, 1, 0));

    slider->SetDirection(Slider::Direction::TopToBottom);
    // From top to bottom the value 0 lies at the upper edge.
    EXPECT_EQ(slider->HandleRect()->AnchorMin(), Vector2(0, 1));
}

TEST_F(WidgetsTest, AnInputFieldEditsByCharactersAndScrollsToItsCaret)
{
    const auto field =
        Show(R"({"Image": {}, "InputField": {"textComponent": "Text", "placeholder": "Hint", "characterLimit": 9},
        "children": [{"name": "Hint", "Text": {}}, {"name": "Text", "Text": {"fontSize": 20}}]})")
            ->GetComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // Nothing has the focus yet, so these characters must go nowhere.
    Type("lost");
    EXPECT_TRUE(field->placeholder->IsEnabled());

    Tap(kCentre);
    // The field has one line, so the line end is dropped, and of the ten characters left the limit
    // of 9 refuses the last.
    Type("一二\n三四五六七八九十");
    EXPECT_FALSE(field->placeholder->IsEnabled());
    // Five characters of 20 fit into the width of 100. The caret is at the end, at the right edge,
    // so the field shows the last five.
    EXPECT_EQ(field->textComponent->GetText(), "五六七八九");
    EXPECT_EQ(The<UiRect>("Caret")->LocalPosition().x, 50);

    // Left puts the caret before the last character, so Backspace removes the eighth. Home and
    // Delete remove the first, and seven are left.
    Strike(Key::Left);
    Strike(Key::Backspace);
    Strike(Key::Home);
    Strike(Key::Delete);
    // The text now shows its beginning. The tap is 21 from the left edge, closest to the gap after
    // the first character, and the a goes in there.
    Tap(kCentre + Vector2(-29, 40));
    Type("a");
    Strike(Key::Return);
    // Return has ended the editing, so the b is lost, and the tap outside must not report the end
    // again.
    Type("b");
    Tap({5, 5});
    EXPECT_THAT(ended, ElementsAre("二a三四五六七九"));
    EXPECT_FALSE(SceneObject::Find("Caret"));
}

} // namespace
} // namespace vandrel
