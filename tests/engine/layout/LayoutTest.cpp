/*
 * Builds small UI trees from JSON, lets frames or a forced rebuild lay them out, and compares
 * where the children end up. Places turns a group into readable strings, so an expectation states
 * position and size together. Changes to sizes, order or activity are picked up on the next
 * frames, which is why the tests call RunFrames before they look again.
 */
#include "engine/layout/Layout.h"

#include "engine/layout/LayoutElement.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace vandrel {
namespace {

using testing::ElementsAre;

class LayoutTest : public test::UiTest {
protected:
    // Each active child as "x,y widthxheight", from the group's top-left.
    static std::vector<std::string> Places(const Ref<SceneObject>& group)
    {
        std::vector<std::string> places;
        const Rect outer = group->GetUiRect()->LocalRect();
        for (const Ref<Transform>& child : group->GetTransform()->Children()) {
            const Rect rect = child->GetUiRect()->LocalRect();
            const Vector3 at = child->LocalPosition();
            if (child->GetSceneObject()->IsActiveSelf()) {
                // Local y grows upwards while the result counts down from the top. With centred
                // pivots in a 400x100 group, a 150x40 child at (-115, -25) gives x = -115 - 75 +
                // 200 = 10 and y = 50 + 25 - 20 = 55.
                places.push_back(fmt::format("{:g},{:g} {:g}x{:g}", at.x + rect.x - outer.x,
                                             outer.Max().y - at.y - rect.Max().y, rect.width, rect.height));
            }
        }
        return places;
    }
};

TEST_F(LayoutTest, ARowSharesItsWidthByMinimumThenPreferredThenFlexible)
{
    const auto row = Show(R"({"UiRect": {"sizeDelta": [400, 100]},
        "HorizontalLayoutGroup": {"padding": [10, 10, 5, 5], "spacing": 20, "childAlignment": "LowerLeft",
                                  "childControlWidth": true, "childControlHeight": true},
        "children": [
            {"LayoutElement": {"minWidth": 50, "preferredWidth": 150, "preferredHeight": 40}},
            {"LayoutElement": {"preferredWidth": 100, "flexibleWidth": 1, "flexibleHeight": 1}}]})");
    // Padding and spacing leave 400 - 20 - 20 = 360. The preferred widths take 150 + 100, and the
    // spare 110 goes to the only flexible child, making it 210.
    EXPECT_THAT(Places(row), ElementsAre("10,55 150x40", "180,5 210x90"));

    row->GetUiRect()->SetSize({190, 100});
    RunFrames();
    // Now 150 is left, between the minimum sum of 50 and the preferred sum of 250. Each child gets
    // half of the way from minimum to preferred: 50 + 50 = 100 and 0 + 50 = 50.
    EXPECT_THAT(Places(row), ElementsAre("10,55 100x40", "130,5 50x90"));

    row->GetComponentInChildren<LayoutElement>()->SetPreferredWidth(50);
    RunFrames();
    // The preferred widths, 50 + 100, fill the 150 exactly, so nothing is left to flex.
    EXPECT_THAT(Places(row), ElementsAre("10,55 50x40", "80,5 100x90"));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildren)
{
    const auto column =
        Show(R"({"VerticalLayoutGroup": {"spacing": 10}, "ContentSizeFitter": {"verticalFit": "PreferredSize"},
        "children": [{"name": "A", "UiRect": {"sizeDelta": [50, 30]}}, {"name": "B", "UiRect": {"sizeDelta": [60, 40]}}]})");
    EXPECT_THAT(Places(column), ElementsAre("0,0 50x30", "0,40 60x40"));

    The<UiRect>("A")->SetSize({50, 100});
    The<UiRect>("B")->SetAsFirstSibling();
    Build(R"({"name": "Free", "LayoutElement": {"ignoreLayout": true}})", column->GetTransform());
    RunFrames();
    // The column grows to 40 + 10 + 100 = 150. Free takes no part in that and stays centred, at
    // (150 - 100) / 2 = 25.
    EXPECT_THAT(Places(column), ElementsAre("0,0 60x40", "0,50 50x100", "0,25 100x100"));

    SceneObject::Find("B")->SetActive(false);
    RunFrames();
    // Without B only A's 100 counts; neither the spacing nor the ignored child adds to it.
    EXPECT_EQ(column->GetUiRect()->Size().y, 100);
}

TEST_F(LayoutTest, GridsFillFromTheirCornerAlongTheirAxis)
{
    // The group is 100x100. Unconstrained, (100 + 10) / (40 + 10) gives 2 columns in the first
    // case. A fixed count may overflow the group, as 3 * 40 = 120 does, and a count of 0 acts as
    // 1. In the centred case the 80x40 block starts at (10, 30) and is filled from its lower right
    // cell.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"("spacing": [10, 5])", {"0,0 40x20", "50,0 40x20", "0,25 40x20"}},
        {R"("constraint": "FixedColumnCount", "constraintCount": 3)", {"0,0 40x20", "40,0 40x20", "80,0 40x20"}},
        {R"("constraint": "FixedRowCount", "startAxis": "Vertical")", {"0,0 40x20", "0,20 40x20", "40,0 40x20"}},
        {R"("startCorner": "LowerRight", "childAlignment": "MiddleCenter")",
         {"50,50 40x20", "10,50 40x20", "50,30 40x20"}},
        {R"("constraint": "FixedColumnCount", "constraintCount": 0)", {"0,0 40x20", "0,20 40x20", "0,40 40x20"}},
    };
    for (const auto& [settings, places] : cases) {
        const auto grid = Show(fmt::format(R"({{"GridLayoutGroup": {{"cellSize": [40, 20], {}}},
            "children": [{{"Image": {{}}}}, {{"Image": {{}}}}, {{"Image": {{}}}}]}})",
                                           settings));
        EXPECT_EQ(Places(grid), places) << settings;
    }
    // Nothing is compared here: the layout only has to get through cells without any size.
    Show(R"({"GridLayoutGroup": {"cellSize": [0, 0]}, "ContentSizeFitter": {"verticalFit": "MinSize"}})");
}

TEST_F(LayoutTest, NestedFittersSettleAtOnceAroundAWrappingText)
{
    const auto list =
        Show(R"({"VerticalLayoutGroup": {}, "ContentSizeFitter": {"verticalFit": "PreferredSize"}, "children": [
        {"VerticalLayoutGroup": {"padding": [0, 0, 8, 8], "childControlWidth": true, "childControlHeight": true},
         "ContentSizeFitter": {"verticalFit": "PreferredSize"},
         "children": [{"name": "Label", "Text": {"text": "一", "fontSize": 20}}]}]})");
    const Ref<Text> label = The<Text>("Label");
    const float line = label->PreferredHeight();
    // The inner group's padding adds 8 above and 8 below the single line.
    EXPECT_NEAR(list->GetUiRect()->Size().y, 16 + line, 0.01f);

    label->SetText("一二三四五六七八九十一");
    Layout::RebuildNow(*list->GetUiRect());
    // Eleven characters of size 20 wrap at a width of 100 into lines of 5, 5 and 1. The rebuild
    // must carry the new height through both fitters without waiting for a frame.
    EXPECT_NEAR(list->GetUiRect()->Size().y, 16 + 3 * line, 0.01f);
    RunFrames();
    // Four corners for each of the 11 characters.
    EXPECT_EQ(label->Mesh().vertices.size(), 44u);
}

} // namespace
} // namespace vandrel
