/*
 * Builds small canvases, runs a few frames and checks the sorting orders and the exact pixels that
 * result. The tests that draw go through Show, which places their children on a canvas seen by a
 * camera. An unclipped effect would fill the screen with red, so the red rectangles expected here
 * are the clip areas themselves. The screen is 720 by 1280 and y points up, so a centred area of
 * 300 by 100 starts at (210, 590).
 */
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/Pixels.h"
#include "support/ScriptTest.h"

#include <regex>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class OrderAndClippingTest : public ScriptTest {
protected:
    // A canvas unit is a pixel and a hundredth of a world unit. `$glow` stands for a red effect that fills the screen.
    Ref<SceneObject> Show(const std::string& children)
    {
        const char* glow = R"("ParticleSystem": {"bursts": [[0, 1]], "rate": 0, "size": [2000], "speed": [0],
                                                 "lifetime": [99], "color": "#ff0000"})";
        // A half height of 6.4 gives 12.8 units for 1280 pixels, which is where the hundredth of a
        // unit comes from. The pattern escapes its dollar sign because a bare one matches the end
        // of the text.
        const Ref<SceneObject> root = Build(R"({"children": [
            {"name": "Eye", "tag": "MainCamera", "Camera": {"orthographic": true, "orthographicSize": 6.4}},
            {"name": "Canvas", "Canvas": {"renderMode": "Camera", "worldCamera": "#Eye", "sortingOrder": 4},
             "children": [)" + std::regex_replace(children, std::regex(R"(\$glow)"), glow) +
                                            "]}]}");
        RunFrames(3);
        return root;
    }

    template <class T>
    static Ref<T> The(std::string_view name)
    {
        return SceneObject::Find(name)->GetComponent<T>();
    }

    static int RedPixelsIn(Rect area) { return CountPixels(CaptureScreen(), area, IsColor(kRed)); }

    // Both counts are needed: the first shows that the area is filled, the second that no red lies
    // outside it. The area must lie within the screen, or the first count falls short.
    static void ExpectRedExactlyIn(Rect area)
    {
        EXPECT_EQ(RedPixelsIn(area), area.width * area.height);
        EXPECT_EQ(RedPixelsIn({0, 0, 720, 1280}), area.width * area.height);
    }
};

TEST_F(OrderAndClippingTest, OrdersAddUpAndFallBackToACanvas)
{
    // Panel has no renderer and gets a Canvas of order 100, which the others add to: 100 + 7 for
    // Own, 100 + 3 for A, 100 + 1 for Hidden. Apart is in Root's list too but follows its own
    // component, 100 + 50.
    Show(R"({"name": "Panel", "UiRect": {}, "CustomerSortingOrder": {"orderInLayer": 100}, "children": [
        {"name": "Own", "SpriteRenderer": {}, "CustomerSortingOrder": {"orderInLayer": 7}},
        {"name": "Offset", "EffectSortingOrder": {"effectOrderInLayer": 3}, "children": [{"name": "A", "SpriteRenderer": {}}]},
        {"name": "Root", "UIEffectRoot": {}, "children": [
            {"name": "Hidden", "active": false, "SpriteRenderer": {}},
            {"name": "Apart", "SpriteRenderer": {}, "CustomerSortingOrder": {"orderInLayer": 50}}]}]})");
    // Moving Panel to 20 changes no child until that child applies its order again. The 999 does
    // not enter the sum, which is 20 + 3, and triggering Root leaves Apart at 150. Without a
    // canvas above it, Own falls back to its bare 7.
    Lua(R"lua(
        local panel = SceneObject.Find("Panel")
        local function part(path, class) return panel.transform:Find(path).sceneObject:GetComponent(class) end
        local function orders()
            local all = {panel:GetComponent(Canvas).sortingOrder}
            for _, path in ipairs {"Own", "Offset/A", "Root/Hidden", "Root/Apart"} do
                table.insert(all, part(path, SpriteRenderer).sortingOrder)
            end
            return all
        end
        equal(orders(), {100, 107, 103, 101, 150})
        equal(part("Own", Canvas), nil)
        equal(#part("Root", UIEffectRoot).rendererList, 2)

        panel:GetComponent(CustomerSortingOrder).SetOrderInLayer = 20
        equal(orders(), {20, 107, 103, 101, 150})
        part("Own", CustomerSortingOrder):TriggerSortingOrder()
        part("Offset", EffectSortingOrder).SetOrderInLayer = 999
        part("Root", UIEffectRoot):TriggerSortingOrder()
        equal(orders(), {20, 27, 23, 21, 150})

        local own = part("Own", SpriteRenderer)
        own.transform.parent = nil
        equal(own.sortingOrder, 7)
    )lua");
    EXPECT_EQ(SceneObject::Find("Panel")->GetComponents<GraphicRaycaster>().size(), 1u);
    EXPECT_EQ(The<Canvas>("Panel")->additionalShaderChannels, 1);
}

TEST_F(OrderAndClippingTest, AMaskedEffectTakesItsSidesFromTheNarrowestMaskAndCopiesNoMaterial)
{
    // Each side comes from a different mask: the width of 300 from the RectMask, the height of 100
    // from the Mask around it.
    Show(R"({"UiRect": {"sizeDelta": [600, 100]}, "Mask": {}, "children": [
        {"UiRect": {"sizeDelta": [300, 800]}, "RectMask": {}, "children": [{"name": "Fx", "UIEffectMask": {}, $glow}]}]})");
    ExpectRedExactlyIn({210, 590, 300, 100});
    EXPECT_EQ(The<Renderer>("Fx")->SharedMaterial(), Material::Shared("Effects/Alpha"));

    Lua(R"lua(
        local mask = SceneObject.Find("Fx"):GetComponent(UIEffectMask)
        mask.MaskObj = SceneObject.New("Plain")
        mask:OnEnable()
    )lua");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no UiRect")));
}

TEST_F(OrderAndClippingTest, ASortedEffectFollowsItsRectangleOnceMore)
{
    Show(R"({"name": "Window", "UiRect": {"sizeDelta": [200, 100], "pivot": [0, 0]}},
            {"name": "Fx", "UIEffectSort": {"parentCanvas": "#Canvas", "mask": "#Window"}, $glow})");
    ExpectRedExactlyIn({360, 640, 200, 100});
    The<UiRect>("Window")->SetSizeDelta({50, 50});
    RunSeconds(0.4);
    ExpectRedExactlyIn({360, 640, 50, 50});

    // The material is fetched while the effect is active, because its clip rectangle is checked
    // after the effect is switched off.
    const Ref<Material> material = The<Renderer>("Fx")->SharedMaterial();
    SceneObject::Find("Fx")->SetActive(false);
    EXPECT_EQ(material->GetVector("_ClipRect"), Vector4());
}

TEST_F(OrderAndClippingTest, AnItemsEffectLiesBetweenItsGraphicsWithinTheViewport)
{
    // Blue lies below the effect and the green badge above it. The viewport leaves 400 by 200 of
    // the red, and the badge hides 40 of those columns.
    Show(R"({"UiRect": {"sizeDelta": [400, 200]}, "ScrollView": {}, "children": [
        {"name": "Item", "ScrollViewItemEffectLayered": {"effectRoot": "Fx"}, "children": [
            {"UiRect": {"sizeDelta": [600, 600]}, "Image": {"color": "#0000ff"}},
            {"name": "Fx", "children": [{$glow}]},
            {"name": "Badge", "UiRect": {"sizeDelta": [40, 600]}, "Image": {"color": "#00ff00"}},
            {"name": "Unmasked", "Image": {"color": "#00000000", "maskable": false}}]}]})");
    EXPECT_FALSE(The<Graphic>("Unmasked")->GetMaterial());
    EXPECT_TRUE(SceneObject::Find("Unmasked"));
    EXPECT_THAT(PixelAt(360, 640), IsColor(kGreen));
    // This point is 120 above the centre, beyond the viewport's half height of 100. The badge is
    // clipped there like the effect, while the blue image, which comes before the effect, still
    // shows.
    EXPECT_THAT(PixelAt(360, 760), IsColor(kBlue));
    EXPECT_EQ(RedPixelsIn({0, 0, 720, 1280}), (400 - 40) * 200);

    const auto late =
        Build(R"({"SpriteRenderer": {}})", SceneObject::Find("Fx")->GetTransform())->GetComponent<Renderer>();
    EXPECT_EQ(late->sortingOrder, 4);
    EXPECT_EQ(late->SharedMaterial()->RenderQueue(), 3001);

    // Destroying the component has to undo its work: the badge loses the material it was given,
    // and Fx is left with a single component.
    DestroyNow(SceneObject::Find("Item")->GetComponent(*Types::Find("ScrollViewItemEffectLayered")));
    EXPECT_FALSE(The<Graphic>("Badge")->GetMaterial());
    EXPECT_EQ(SceneObject::Find("Fx")->Components().size(), 1u);
}

TEST_F(OrderAndClippingTest, AFarDragClipsToTheOuterViewport)
{
    Show(R"({"UiRect": {"sizeDelta": [400, 400]}, "ScrollView": {}, "children": [
        {"UiRect": {"sizeDelta": [600, 100]}, "ScrollView": {}, "children": [
            {"Image": {"color": "#00000000"}, "ScrollViewItemEffectLayered": {"effectRoot": "Fx"},
             "children": [{"name": "Fx", $glow}]}]}]})");
    ExpectRedExactlyIn({160, 590, 400, 100});

    InputQueue::Press({360, 800});
    RunFrames();
    ExpectRedExactlyIn({160, 590, 400, 100});
    // The press alone changes nothing. Moving by 10 starts the drag, and until the release the
    // outer viewport of 400 by 400 is the clip area instead of the inner one.
    InputQueue::Move({360, 810});
    RunFrames();
    ExpectRedExactlyIn({160, 440, 400, 400});
    InputQueue::Release();
    RunFrames();
    ExpectRedExactlyIn({160, 590, 400, 100});
}

TEST_F(OrderAndClippingTest, AnItemReportsWhatItLacks)
{
    // The first item names no effectRoot, the second has one but no canvas above it. The errors
    // must come in that order.
    Build(R"({"ScrollViewItemEffectLayered": {}})");
    Build(R"({"ScrollViewItemEffectLayered": {"effectRoot": "Fx"}, "children": [{"name": "Fx"}]})");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("特效层级控制组件需要确定特效控制节点为空：effectGo!!!",
                                          "UI节点不会没有画在Canvas上吧？？？"));
}

TEST_F(OrderAndClippingTest, ASoftMaskFadesItsChildrenUntilItIsDisabled)
{
    Show(R"({"name": "Soft", "UiRect": {"sizeDelta": [400, 400]}, "UISoftMask": {"maskTexture": "@UI/Disc"},
             "children": [{"UiRect": {"sizeDelta": [600, 600]}, "Image": {"color": "#ff0000"}},
                          {"name": "Unmasked", "Image": {"color": "#00000000", "maskable": false}}]})");
    EXPECT_FALSE(The<Graphic>("Unmasked")->GetMaterial());
    EXPECT_THAT(PixelAt(360, 640), IsColor(kRed));
    // This is ten pixels inside the mask's corner at (160, 440), where the disc is clear. The next
    // point lies outside the mask but still on the image.
    EXPECT_THAT(PixelAt(170, 450), IsColor(Color::Black()));
    EXPECT_THAT(PixelAt(100, 640), IsColor(Color::Black()));

    SceneObject::Find("Soft")->GetComponent(*Types::Find("UISoftMask"))->SetEnabled(false);
    ExpectRedExactlyIn({60, 340, 600, 600});
}

} // namespace
} // namespace vandrel::test
