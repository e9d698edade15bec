/*
 * Checks which callbacks pointer input reaches, for widgets, for stacked widgets that let clicks
 * through, and for objects in the world. Scripts register callbacks made by note, which log a word
 * when they run; the tests then simulate taps and holds, and TakeHeard hands over the words logged
 * since it was last called. Passing error as a callback makes an unwanted call show up as a
 * failure.
 */
#include "WidgetTest.h"
#include "presentation/ui/events/ObjectEventListener.h"

namespace vandrel::test {
namespace {

class EventTriggerListenerTest : public WidgetTest {
protected:
    EventTriggerListenerTest()
    {
        Show(R"({"name": "Card", "Image": {}})");
        Lua(R"lua(
            listener = EventTriggerListener.Get(SceneObject.Find("Card"))
            kinds = EventTriggerListener.UIEvent
        )lua");
        RunSeconds(1);
    }
};

TEST_F(EventTriggerListenerTest, TellsAClickFromALongClick)
{
    // The long callback is kept in a variable because UnRegist needs the same function again.
    // Kinds 16 and -1, and removing a callback that was not registered, must have no effect on the
    // rest.
    Lua(R"lua(
        long = note("long")
        listener:Regist(kinds.OnClick, note("one"))
        listener:Regist(kinds.OnClick, note("two"))
        listener:Regist(kinds.OnLongClick, long)
        listener:Regist(16, error) listener:Regist(-1, error) listener:UnRegist(kinds.OnDrop, error)
    )lua");
    // The limit between a click and a long click lies somewhere between 0.15 and 0.3 seconds.
    // Callbacks of one kind run in the order they were registered.
    Hold(kCentre, 0.15);
    EXPECT_EQ(TakeHeard(), "one two");
    Hold(kCentre, 0.3);
    EXPECT_EQ(TakeHeard(), "long");

    Lua("listener:UnRegist(kinds.OnLongClick, long)");
    // Without a long-click callback, this hold and the tap after it together give a single round
    // of clicks.
    Hold(kCentre, 0.3);
    RunSeconds(1);
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "one two");
}

TEST_F(EventTriggerListenerTest, EachKindReachesItsOwnCallbacks)
{
    // Maps the callback kinds to the listener methods that raise them, for example OnEnter to
    // OnPointerEnter. The log is emptied before each call, so the comparison also fails if a
    // second kind answers or if the arguments are not passed on as the same object.
    Lua(R"lua(
        local raisers = {
            OnBeginDrag = "OnBeginDrag", OnDrag = "OnDrag", OnEndDrag = "OnEndDrag", OnDrop = "OnDrop",
            OnEnter = "OnPointerEnter", OnExit = "OnPointerExit", OnMove = "OnMove", OnScroll = "OnScroll",
            OnSelect = "OnSelect", OnDeselect = "OnDeselect", OnDown = "OnPointerDown", OnUp = "OnPointerUp",
            OnUpdateSelect = "OnUpdateSelected",
        }
        for kind in pairs(raisers) do
            listener:Regist(kinds[kind], function(obj, args) heard[#heard + 1] = {kind, obj.name, args} end)
        end
        for kind, raiser in pairs(raisers) do
            local args = (kind == "OnMove" and MoveEventData or PointerEventData).New()
            heard = {}
            listener[raiser](listener, args)
            equal(heard, {{kind, "Card", args}})
        end
    )lua");
}

TEST_F(EventTriggerListenerTest, ACallbackMayChangeRegistrationsOrDestroyItsObject)
{
    // The callback clears the list that is being run and refills it, and the new entries must
    // serve the release of the same tap. The first of them destroys the card, yet the second still
    // has to be heard.
    Lua(R"lua(
        listener:Regist(kinds.OnDown, function()
            listener:RemoveAllHandle()
            listener:Regist(kinds.OnUp, function(obj) Object.DestroyNow(obj) end)
            listener:Regist(kinds.OnUp, note("up"))
            listener:Regist(kinds.OnLongClick, function() end)
        end)
    )lua");
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "up");
    EXPECT_FALSE(SceneObject::Find("Card"));
}

using PenetrationTest = WidgetTest;

TEST_F(PenetrationTest, ReachesEachObjectBelowOnceUntilAStop)
{
    // Later objects lie on top, so a tap meets Veil, High, Plain and then Low. Veil and High both
    // pass it on, but Low must be clicked once. Plain has an ordinary Button and is passed over.
    Show(R"({"name": "Low", "Image": {}, "MyButton": {}})");
    Show(R"({"name": "Plain", "Image": {}, "Button": {}})");
    Show(R"({"name": "High", "Image": {}, "MyButton": {}, "UIEventPenetration": {"isClickPenetration": true}})");
    Show(R"({"name": "Veil", "Image": {}, "UIEventPenetration": {"isClickPenetration": true}})");
    Lua(R"lua(
        the("Low", MyButton):AddClick(note("low"))
        the("Plain", Button).onClick:Add(note("plain"))
        the("High", MyButton):AddClick(function() note("high")() error("broken") end)
    )lua");
    for (int round = 0; round < 2; ++round) {
        Tap(kCentre);
        EXPECT_EQ(TakeHeard(), "high low");
    }
    // Veil still hands the tap to High, but the stop on Plain now keeps it from Low. High's
    // callback raised an error on each of the three taps, which gives the three errors, and none
    // of them held up the passing on.
    Lua(R"lua(SceneObject.Find("Plain"):AddComponent(StopUIEventPenetration)
              the("High", Reflect.Type("UIEventPenetration")).enabled = false)lua");
    Tap(kCentre);
    EXPECT_EQ(TakeHeard(), "high");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

// Has no shape of its own; the picker registered by the fixture decides what is hit.
struct EverywhereCollider : Component, WorldCollider {};

class ObjectEventListenerTest : public WidgetTest {
protected:
    ObjectEventListenerTest()
    {
        Build(R"({"Camera": {}})");
        const Ref<SceneObject> chest = SceneObject::New("Chest");
        collider = chest->AddComponent<EverywhereCollider>();
        // Ignores the ray, so wherever the pointer is, the chest is hit.
        WorldPointer::AddPicker([chest](const Camera&, Camera::Ray) { return WorldPointer::Hit{chest, 1}; });
        Lua(R"lua(
            listener = Reflect.Type("ObjectEventListener").Get(SceneObject.Find("Chest"))
            listener.onClick = note("click")
            listener.onPress = function(_, pressed) note(tostring(pressed))() end
        )lua");
    }

    Ref<Component> collider;
};

TEST_F(ObjectEventListenerTest, TellsTapsClicksAndHoldsApart)
{
    // A touch of 0.02 seconds is too short to count, 0.1 is a click, and 0.5 is a press with its
    // release but no click. The final 0.1 shows that a hold leaves nothing behind that would spoil
    // the next click.
    const std::pair<double, const char*> cases[] = {{0.02, ""}, {0.1, "click"}, {0.5, "true false"}, {0.1, "click"}};
    for (const auto& [seconds, expected] : cases) {
        Hold(kCentre, seconds);
        EXPECT_EQ(TakeHeard(), expected) << seconds;
    }
}

TEST_F(ObjectEventListenerTest, IsSilentUnderTheUiOrWithoutItsCollider)
{
    Show(R"({"Image": {}})");
    // The image covers the centre and must swallow this hold. The next one is made in the corner,
    // away from the image, so there the disabled collider is the reason for the silence.
    Hold(kCentre, 0.1);
    collider->SetEnabled(false);
    Hold({10, 10}, 0.1);
    Lua(R"lua(
        listener.onDisable, listener.onDestroy = note("disable"), note("destroy")
        Object.DestroyNow(listener)
    )lua");
    EXPECT_EQ(TakeHeard(), "disable destroy");
}

} // namespace
} // namespace vandrel::test
