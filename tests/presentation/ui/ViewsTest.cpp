/*
 * Covers state switching, script-backed views and badges, from creation to the release of their
 * script objects. Views are built inactive from JSON, so that a test can set them up before they
 * first wake, and a weak table tells whether anything still holds the script object. Timed runs
 * bring in the sweep that cleans up after views destroyed without ever having been active.
 */
#include "WidgetTest.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ViewsTest : public WidgetTest {
protected:
    static constexpr std::string_view kBoundView = R"({"name": "View", "active": false,
        "Behaviours.LuaBehaviour": {"className": "Shop"},
        "ChildNode": {"_objects": {"_objectRefs": [{"_name": "title", "_component": "Title:Text"},
                                                   {"_name": "object", "_component": "Title"}]}},
        "children": [{"name": "Title", "Text": {}}]})";

    // `made` holds the script objects weakly.
    void DefineClass()
    {
        // Instances hold no methods of their own and look them up in the class, so a test can
        // replace Shop.Destroy after one was made. isReleased is also true before an instance
        // exists, so a test needs to see a ScriptTable first.
        Lua(R"lua(
            made = setmetatable({}, {__mode = "v"})
            Shop = {Destroy = note("destroy")}
            function Shop:Start(object) object:GetComponent(ChildNode):InitInject(self); note("start")() end
            function Behaviours.LuaBehaviour.NewLuaBehaviourFunc(name)
                local object = setmetatable({}, {__index = _G[name]})
                made[1] = object
                return object
            end
            function isReleased() collectgarbage(); collectgarbage(); return made[1] == nil end
        )lua");
    }
};

TEST_F(ViewsTest, ACopiedControllerDrivesItsOwnGears)
{
    MakeFrames(1);
    // The paths resolve within the original, so a copy must point its gears at its own Mark and
    // Icon. The original stays inactive, which keeps Find from returning its children.
    SetGlobal("original", Build(R"({"active": false, "UIController": {"defaultIndex": 0, "gearContainers": [
        {"note": "plain"},
        {"gearConfigs": [
            {"$type": "ActiveGear", "activeObjs": ["Mark", null]},
            {"$type": "EnableGear", "component": "Icon:Shadow"},
            {"$type": "ColorGear", "colorSettings": [{"graphic": "Icon", "color": [1, 0, 0, 1]}, {}]},
            {"$type": "ImageGear", "imageSettings": [{"image": "Icon"}]},
            {"$type": "ScaleGear", "scaleObjTransform": "Icon", "localScale": [2, 2, 2]},
            {"$type": "AnchorPosGear", "rectTransform": "Icon", "anchorPos": [5, 6], "pivot": [0, 0],
             "isChangeSizeDelta": true, "sizeDelta": [7, 8]}]}]},
        "children": [{"name": "Mark"}, {"name": "Icon", "Image": {"color": [0, 1, 0, 1]}, "Shadow": {}}]})"));
    // BoolIndex true selects state 1. SelectedIndex 5 is out of range and becomes -1, which takes
    // the gears back: the width goes from 100 to 7 and to 100 again, but the scale of 2 remains.
    Lua(R"lua(
        local view = Object.Instantiate(original)
        view:SetActive(true)
        local states, icon = view:GetComponent(UIController), the("Icon", Image)
        states.gearContainers[2].gearConfigs[4].imageSettings[1].sprite = frames[1]
        local function look()
            local rect = icon.transform
            return {SceneObject.Find("Mark") ~= nil, the("Icon", Shadow).enabled, icon.color.r, icon.enabled,
                    icon.sprite ~= nil, rect.localScale.x, rect.anchoredPosition.x, rect.sizeDelta.x, rect.pivot.x}
        end
        equal(states:GetAllIndexes(), {"-1: None", "0: plain", "1"})
        equal(look(), {false, false, 0, false, false, 1, 0, 100, 0.5})
        states.BoolIndex = true
        states.SelectedIndex = 1
        equal(look(), {true, true, 1, true, true, 2, 5, 7, 0.5})
        states.SelectedIndex = 5
        equal(states.SelectedIndex, -1)
        equal(look(), {false, false, 0, false, false, 2, 0, 100, 0.5})
    )lua");
}

TEST_F(ViewsTest, AStateSetBeforeCreationBeatsTheDefault)
{
    // Both is in each state, so leaving state 1 must not hide it; A tells the states apart.
    SetGlobal("view", Build(R"({"active": false, "children": [{"name": "A"}, {"name": "Both"}], "ActiveController":
        {"defaultIndex": 1, "activeGearConfigs": [{"activeObjs": ["Both"]}, {"activeObjs": ["A", "Both"]}]}})"));
    Lua(R"lua(
        view:GetComponent(ActiveController).BoolIndex = false
        view:SetActive(true)
        assert(SceneObject.Find("Both") and not SceneObject.Find("A"))
    )lua");
}

TEST_F(ViewsTest, AViewGetsItsScriptObjectLateAndReleasesItDespiteAnError)
{
    // Shop does not exist when the view wakes, so there is no script object yet. It is there when
    // ScriptTable is read after the class is defined, without a frame between.
    SetGlobal("view", Build(kBoundView));
    Lua("view:SetActive(true); assert(not view:GetComponent(Behaviours.LuaBehaviour).ScriptTable)");
    DefineClass();
    Lua(R"lua(
        local self = view:GetComponent(Behaviours.LuaBehaviour).ScriptTable
        assert(self.title == the("Title", Text) and self.object == self.title.sceneObject)
        function Shop:Destroy() error("too late") end
        Object.DestroyNow(view)
    )lua");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too late")));
    EXPECT_TRUE(Eval<bool>("isReleased()"));
}

TEST_F(ViewsTest, AViewThatWasNeverActiveIsSwept)
{
    DefineClass();
    SetGlobal("view", Build(kBoundView));
    Lua("assert(view:GetComponent(Behaviours.LuaBehaviour).ScriptTable)");
    RunFrames();
    Lua("Object.Destroy(view)");
    // The sweep falls between the two checks: the object is still held after 5 s and is destroyed
    // by 6.1 s.
    RunSeconds(5);
    EXPECT_FALSE(Eval<bool>("isReleased()"));
    RunSeconds(1.1);
    EXPECT_EQ(TakeHeard(), "start destroy");
    EXPECT_TRUE(Eval<bool>("isReleased()"));
}

TEST_F(ViewsTest, ViewsCallNothingAfterARestart)
{
    DefineClass();
    const Ref<SceneObject> view = Build(kBoundView);
    view->SetActive(true);
    // A callback that still ran would raise an error. The badge is added just before the restart,
    // so its start falls due after it.
    Lua(R"lua(
        Shop.Destroy, Badge.OnBadgeDestroy, Badge.OnBadgeStart = error, error, error
        SceneObject.Find("View"):AddComponent(Badge)
        SceneObject.Find("View"):AddComponent(AnimationEventTrigger).onIntTrigger = error
    )lua");
    RestartScripts();
    RunFrames();
    Lua(R"lua(SceneObject.Find("View"):GetComponent(AnimationEventTrigger):IntTrigger(1))lua");
    DestroyNow(view);
    // Long enough for the sweep, which the test above sees within 6.1 s.
    RunSeconds(7);
}

TEST_F(ViewsTest, ABadgeReportsFromItsStart)
{
    Lua(R"lua(
        for _, name in ipairs({"Start", "Changed", "Destroy"}) do
            Badge["OnBadge" .. name] = function(badge, text) note(("%s(%s,%s)"):format(name, badge.Path, tostring(text)))() end
        end
        badge = SceneObject.New():AddComponent(Badge)
        badge.Path = " mail "
    )lua");
    RunFrames();
    Lua(R"lua(badge.Path = " bag "; badge.Data = "3"; Object.DestroyNow(badge))lua");
    // Path is trimmed, and changing it passes the old path as text, while setting Data passes nil.
    // The path set before the start brings no Changed.
    EXPECT_EQ(TakeHeard(), "Start(mail,nil) Changed(bag,mail) Changed(bag,nil) Destroy(bag,nil)");
}

} // namespace
} // namespace vandrel::test
