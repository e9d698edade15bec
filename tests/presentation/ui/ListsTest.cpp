/*
 * Runs the scrolling lists: snapping to a centred child, a grid that reuses a small pool of items,
 * page turning with indicators, fading edges and drags passed on to another view. ShowList builds
 * one view with its items and attaches the class named by the test, and scripts then set it up.
 * ScrollBy moves the content directly, whereas Drag goes through the pointer, so it also triggers
 * what happens when a drag ends. Both run frames, since the lists react over time.
 */
#include "WidgetTest.h"

#include <fmt/format.h>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ListsTest : public WidgetTest {
protected:
    // A view of 400 x 400 in the middle of the screen, with its origin at the top-left. The scripts get `view`,
    // `content`, and `list`: the component of that class. The items are 100 x 100.
    void ShowList(const std::string& className, std::string_view onContent, int items)
    {
        // The fragment for the content is pasted in front of its UiRect, so it must be empty or
        // end with a comma. Without inertia or limits, the content stays where a test or the list
        // puts it.
        Show(fmt::format(R"({{"name": "View", "EmptyImage": {{}},
            "UiRect": {{"sizeDelta": [400, 400], "pivot": [0, 1], "anchoredPosition": [-200, 200]}},
            "ScrollView": {{"content": "#Content", "inertia": false, "movementType": "Unrestricted"}},
            "children": [{{"name": "Viewport", "UiRect": {{"stretch": [0, 0, 0, 0], "pivot": [0, 1]}}, "children": [
                {{"name": "Content", {} "UiRect": {{"anchor": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400]}}}}]}}]}})",
                         onContent));
        for (int i = 0; i < items; ++i)
            Build(R"({"UiRect": {}, "children": [{"name": "_move", "UiRect": {}}]})", The<UiRect>("Content"));
        SetGlobal("class", className);
        // The items exist by now, so a component added here finds its children. The list is looked
        // up on the view, then on the content, and is added to the view if neither has it. The
        // scales helper checks children from the first one on.
        Lua(R"lua(
            view, content = the("View", ScrollView), the("Content", UiRect)
            list = the("View", Reflect.Type(class)) or the("Content", Reflect.Type(class))
                or view.sceneObject:AddComponent(Reflect.Type(class))
            function scales(...) for i, scale in ipairs({...}) do near(content:GetChild(i - 1).localScale.x, scale) end end
        )lua");
    }

    void ShowSnapping(std::string_view layout, int items) { ShowList("CenterOnChildScrollRect", layout, items); }

    // `shown` maps each item to its data index.
    void ShowGrid(int columns, int pool, int amount)
    {
        // The pool size is both the number of items built and minAmount; amount is the number of
        // data entries they have to stand for.
        ShowList("LoopGridLayoutGroup",
                 fmt::format(R"("GridLayoutGroup": {{"constraint": "FixedColumnCount", "constraintCount": {}}},
                     "LoopGridLayoutGroup": {{"minAmount": {}, "amount": {}, "isChild": true}},)",
                             columns, pool, amount),
                 pool);
        // An item that is reused overwrites its old index. One that gets hidden may keep a stale
        // entry, so readers of shown must skip inactive items.
        Lua(R"lua(
            shown = {}
            list.item = SceneObject.New():AddComponent(UiRect)
            list:AddUpdate(function(index, item) shown[item] = index end)
        )lua");
        RunFrames(3);
    }

    void ScrollBy(float distance, int steps)
    {
        const Ref<UiRect> content = The<UiRect>("Content");
        for (int i = 0; i < steps; ++i) {
            // Moves in small steps with a frame after each, so the list can reuse items on the
            // way. A positive distance goes towards later rows.
            content->SetAnchoredPosition(content->AnchoredPosition() +
                                         Vector2(0, distance / static_cast<float>(steps)));
            RunFrames();
        }
    }

    void Drag(Vector2 by)
    {
        Press(kCentre);
        // A first move of 20 gets the drag going before the real distance follows, so the pointer
        // travels 20 more than asked. The distance must not be zero, as it is normalized. The
        // second at the end lets a snap finish.
        MoveTo(kCentre + Normalized(by) * 20.f);
        MoveTo(kCentre + Normalized(by) * 20.f + by);
        Release();
        RunSeconds(1);
    }
};

TEST_F(ListsTest, SnapPositionsCountOnlyTheFirstGap)
{
    ShowSnapping(R"("VerticalLayoutGroup": {"spacing": 10},)", 4);
    // Before InitScrollRect there are no positions, hence 0 and -1. Centring a 100 high item in
    // the 400 high view gives -150 for the first. The next is 110 further on, with the gap, and
    // later ones just 100. At 10, halfway between -40 and 60, the lower index wins.
    Lua(R"lua(
        equal({list:FindClosestChildPos(5)}, {0, -1})
        list.Dir = ScrollDir.Vertical
        list:InitScrollRect(nil)
        for i, position in ipairs({-150, -40, 60, 160}) do equal({list:FindClosestChildPos(position + 9)}, {position, i - 1}) end
        equal({list:FindClosestChildPos(10)}, {-40, 1}) -- a tie

        list:MoveByIndex(0, false)
        near(content.localPosition.y, -150)
        scales(1, 0.9, 0.8, 0.7)
        fails("out of range", list.MoveByIndex, list, 4, true)
    )lua");
}

TEST_F(ListsTest, ADragSnapsToTheNearestChildAndReportsIt)
{
    ShowSnapping(R"("HorizontalLayoutGroup": {},)", 4);
    Lua("list:InitScrollRect(function(index) note(index)() end); list:MoveByIndex(0, false)");
    // The content starts at 150 and the positions are 100 apart, so this drag ends nearest to 50,
    // the second child. The earlier MoveByIndex is not reported, and after the drag the last child
    // has a scale of 0.9, though it is two places away.
    Drag({-110, 0});
    EXPECT_EQ(TakeHeard(), "1");
    Lua(R"lua(
        near(content.localPosition.x, 50)
        scales(0.9, 1, 0.9, 0.9)
        equal(list.CurCenterChildItem, content:GetChild(1).sceneObject)
    )lua");
}

TEST_F(ListsTest, AnAlignedListShiftsAndHidesItsMovingParts)
{
    ShowSnapping(R"("GridLayoutGroup": {},)", 3);
    // The animated move to the first child is still under way when the immediate one to the second
    // is made. After a second the content must rest at 50, so the older move may not pull it back.
    Lua(R"lua(
        list.needOffset, list.alignPos, list.maxPosX = true, true, 100
        list:InitScrollRect(nil)
        list:MoveByIndex(0, true)
        list:MoveByIndex(1, false)
    )lua");
    RunSeconds(1);
    // The moving part of the chosen child goes to maxPosX, the others to -90, and the one before
    // the chosen child is also shrunk to nothing.
    Lua(R"lua(
        near(content.localPosition.x, 50)
        for i, expected in ipairs({{-90, 0}, {100, 1}, {-90, 1}}) do
            local part = content:GetChild(i - 1):Find("_move")
            near(part.anchoredPosition.x, expected[1])
            near(part.localScale.x, expected[2])
        end
    )lua");
}

TEST_F(ListsTest, ASnappingListWithoutALayoutOrChildrenOnlyComplains)
{
    ShowSnapping("", 0);
    Lua("list:InitScrollRect(function(index) note(index)() end)");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("LayoutGroup component is null", "Horizontal ScrollView is using VerticalLayoutGroup"));
    // This child arrives after InitScrollRect, so there is still no position to snap to and the
    // end of the drag reports -1.
    Build(R"({"UiRect": {"sizeDelta": [0, 0]}})", The<UiRect>("Content"));
    Drag({-100, 0});
    EXPECT_EQ(TakeHeard(), "-1");
}

TEST_F(ListsTest, TheGridKeepsEveryIndexInItsCellAtAnyScale)
{
    ShowGrid(3, 24, 100);
    // Shrinks the view to a hundredth, so a grid that mixed up world and local distances would
    // place its items wrongly.
    The<UiRect>("View")->SetLocalScale(Vector3(0.01f));
    // Indexes count from 0 and run along the rows. Index 80, for example, is in column 2 of row
    // 26, so its centre must be at (250, -2650).
    Lua(R"lua(
        equal(content.sizeDelta.y, 3300)
        function check(first, last)
            local count = 0
            for item, index in pairs(shown) do
                if item.sceneObject.activeSelf then
                    assert(index >= first and index <= last, index)
                    equal(item.anchoredPosition, Vector2.New(index % 3 * 100 + 50, -math.floor(index / 3) * 100 - 50))
                    count = count + 1
                end
            end
            equal(count, last - first + 1)
        end
    )lua");
    ScrollBy(3000, 60);
    // The pool covers eight rows, here 26 to 33, which would be 78 to 101. The data ends at 99, so
    // two of the 24 items are hidden.
    Lua("check(78, 99)");
    ScrollBy(-3000, 60);
    Lua("check(0, 23)");

    ScrollBy(1000, 20);
    // An object the grid did not place is added to the content. Reading the children again must
    // report it once, go back to the top and still show the first 24 entries.
    Build(R"({"name": "Late", "UiRect": {}})", The<UiRect>("Content"));
    Lua("list:GetContentChild()");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("childsAnchoredPosition no contain Late"));
    // The late object is taken out of the table first, so that the check counts just the pool.
    Lua(R"lua(shown[the("Late", UiRect)] = nil; check(0, 23); equal(content.anchoredPosition.y, 0))lua");
}

TEST_F(ListsTest, AGridWithLittleDataHidesItemsAndShrinks)
{
    ShowGrid(3, 12, 7);
    // With seven entries for twelve items, the seventh child is the last one left active.
    Lua(R"lua(
        assert(content:GetChild(6).sceneObject.activeSelf and not content:GetChild(7).sceneObject.activeSelf)
        equal(content.sizeDelta.y, 100)
    )lua");
}

TEST_F(ListsTest, AGridSurvivesNoColumnsAndARuinousCallback)
{
    ShowGrid(0, 8, 100);
    // The callback destroys the item it was given and then raises an error. Twenty more scroll
    // steps must add no second error, and zero columns must not break the row arithmetic.
    Lua("list:AddUpdate(function(_, item) Object.DestroyNow(item.sceneObject); error('no data') end)");
    ScrollBy(1000, 20);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no data")));
}

TEST_F(ListsTest, PagesTurnOneAtATimeAndKeepTheirIndicators)
{
    Show(R"({"name": "Bar", "Text": {"raycastTarget": false}, "UiRect": {"anchoredPosition": [0, -400]}, "children": [
        {"name": "Dots", "UiRect": {"pivot": [0, 0.5]}, "HorizontalLayoutGroup": {}}]})");
    ShowList("ScrollRectPages", R"("HorizontalLayoutGroup": {},)", 5);
    // Five pages of 400 make the content 2000 wide. That leaves 1600 to scroll, so page n rests at
    // n / 4.
    Lua(R"lua(
        content.sizeDelta = Vector2.New(2000, 400)
        list.ScrollPageContainer, list.PageText, list.TogglePageContainer = content.sceneObject, the("Bar", Text), the("Dots", UiRect)
    )lua");
    // Stays inactive as a template; the indicators in Dots, one per page, are made from it.
    SetGlobal("dot",
              Build(R"({"active": false, "Image": {}, "Toggle": {}, "TogglePage": {"Toggle": ".", "Icon": "Icon"},
                               "children": [{"name": "Icon"}]})"));
    // This flip is requested before a frame has run and must not be lost: a second later the view
    // is on the second page.
    Lua(R"lua(
        list.TogglePageItem = dot:GetComponent(Reflect.Type("TogglePage"))
        list:AutoFlip(1) -- before the start
        function at(page, text)
            near(view.horizontalNormalizedPosition, page / 4)
            equal(list.PageText.text, text)
        end
    )lua");
    RunSeconds(1);
    Lua(R"lua(at(1, "2/5"); equal(the("Dots", UiRect).childCount, 5))lua");
    // Too short to turn the page, so the view slides back. The longer drag turns exactly one page
    // and lights the indicator of the third.
    Drag({-40, 0});
    Lua(R"lua(at(1, "2/5"))lua");
    Drag({-300, 0});
    Lua(R"lua(at(2, "3/5"); assert(the("Dots", UiRect):GetChild(2):Find("Icon").sceneObject.activeSelf))lua");

    // Dots starts at the middle of the screen, 400 below the centre, so this point is on the first
    // indicator. The view moves to the first page, but the page text stays at 3/5.
    Tap({400, 240});
    RunSeconds(1);
    Lua(R"lua(
        near(view.horizontalNormalizedPosition, 0, 0.001); equal(list.PageText.text, "3/5")
        list:OnBtnRightClick(); equal(list:GetTargetIndex(), 0)
        list:OnBtnLeftClick(); equal(list:GetTargetIndex(), 1)
        list:UpdatePage(1); list:AutoFlip(9)
    )lua");
    // The last request names page 9 of five. The view has to come to rest on the first page with
    // the text in step again.
    RunSeconds(1);
    Lua(R"lua(at(0, "1/5"))lua");
}

TEST_F(ListsTest, ItemsFadeAtBothEdges)
{
    ShowList("ScrollEdgeFade", R"("VerticalLayoutGroup": {},)", 5);
    Lua("list.fadeStartEdge = 90 / 400");
    ScrollBy(90, 1);
    // The first item's centre has left the view at the top, so it is invisible, and the two in the
    // middle are opaque. Near an edge the alpha is the square of the remaining share, so 5/9 gives
    // about 0.31 and 3/9 about 0.11.
    Lua(R"lua(
        for i, alpha in ipairs({0, (5 / 9) ^ 2, 1, 1, (3 / 9) ^ 2}) do
            near(content:GetChild(i - 1).sceneObject:GetComponent(CanvasGroup).alpha, alpha)
        end
    )lua");
}

TEST_F(ListsTest, AnItemForwardsItsDragsToAnotherView)
{
    ShowList("EventTriggerListener", "", 0);
    Show(R"({"name": "Item", "EmptyImage": {}, "ScrollRectDrag": {}})");
    // The item lies over the view and receives the drag itself. It must scroll the view, run its
    // own callback first and then let the listener on the view hear the end of the drag.
    Lua(R"lua(
        local drag = the("Item", Reflect.Type("ScrollRectDrag"))
        drag.DragScroll, drag.onEndDrag = view, note("item")
        list:Regist(EventTriggerListener.UIEvent.OnEndDrag, note("hub"))
    )lua");
    Drag({0, 100});
    EXPECT_EQ(TakeHeard(), "item hub");
    EXPECT_GE(The<UiRect>("Content")->AnchoredPosition().y, 100);
}

} // namespace
} // namespace vandrel::test
