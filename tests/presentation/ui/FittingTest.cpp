/*
 * Checks components that fit pictures, canvases, sprites and layouts to the screen or camera, and
 * one that keeps an object across a scene change. Most cases resize the screen or set a property,
 * let frames run or call the component directly, and compare the result with a hand-worked scale.
 * The canvas is designed for 720 x 1280, which is where those numbers come from.
 */
#include "WidgetTest.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "presentation/ui/fitting/SpriteRenderScaleAdapt.h"
#include "presentation/ui/fitting/UICanvasScaleAdapt.h"
#include "presentation/ui/fitting/UIImageScaleAdapt.h"

namespace vandrel::test {
namespace {

using FittingTest = WidgetTest;

TEST_F(FittingTest, APictureCoversTheScreenAndFollowsTheCanvasMatch)
{
    const Ref<SceneObject> object = Show(R"({"Image": {}, "UIImageScaleAdapt": {}})");
    const auto scale = [&] { return object->GetTransform()->LocalScale().x; };
    // The picture is 108 x 192. While its sprite is called alpha it stays at scale 1; after the
    // renaming it is fitted.
    const auto sprite = MakeRef<Sprite>(MakeRef<Texture>(108, 192));
    sprite->SetName("alpha");
    object->GetComponent<Image>()->SetSprite(sprite);
    Screen::Resize(1080, 2400);
    RunFrames();
    EXPECT_EQ(scale(), 1);

    sprite->SetName("sky");
    RunFrames();
    // Covering 1080 x 2400 needs the larger of 1080 / 108 = 10 and 2400 / 192 = 12.5. The canvas,
    // matched by width, already enlarges by 1080 / 720 = 1.5, so 8.33 is left. Matched by height
    // it enlarges by 1.875, which leaves 6.67.
    EXPECT_NEAR(scale(), 12.5 * 720 / 1080, 1e-3);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    RunFrames();
    EXPECT_NEAR(scale(), 1280 / 192.0, 1e-3);

    Screen::Resize(2400, 1080);
    const auto adapt = object->GetComponent<UIImageScaleAdapt>();
    adapt->Reflash();
    // With the width limit on, the picture stops at 720 canvas units. Without it, 2400 / 108 is
    // needed, divided by the canvas scale of 1080 / 1280, about 26.3.
    EXPECT_NEAR(scale(), 720 / 108.0, 1e-3);
    adapt->limitWidth = false;
    adapt->Reflash();
    EXPECT_NEAR(scale(), 2400 / 108.0 * 1280 / 1080, 1e-3);
}

TEST_F(FittingTest, TheCanvasMatchesTheHeightOnlyOnWideScreens)
{
    canvas->GetSceneObject()->AddComponent<UICanvasScaleAdapt>()->ScalerType = UICanvasScaleAdapt::Type::WidthOrHeight;
    // Width over height is 0.75 in the first case, wider than the 0.5625 of the design, so the
    // height is matched. The second equals the design and the third is narrower, and both match
    // the width.
    for (const auto [width, height, match] : {std::array{1536, 2048, 1}, {1080, 1920, 0}, {1080, 2400, 0}}) {
        Screen::Resize(width, height);
        RunFrames();
        EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, match) << width << "x" << height;
    }
}

TEST_F(FittingTest, ASpriteIsFittedToTheCamera)
{
    // An orthographic size of 8 is half the height, so the camera sees 16 units up and 9 across on
    // the 720 x 1280 screen. The square sprite first covers the view at 16; ShowAll shrinks it to
    // 9 so that it fits inside.
    const auto adapt = Build(R"({"Camera": {"orthographic": true, "orthographicSize": 8}, "SpriteRenderScaleAdapt": {},
                                 "children": [{"name": "Sky", "SpriteRenderer": {}}]})")
                           ->GetComponent<SpriteRenderScaleAdapt>();
    const auto sky = The<SpriteRenderer>("Sky");
    sky->sprite = MakeRef<Sprite>(MakeRef<Texture>(100, 100));
    RunSeconds(0.4);
    EXPECT_NEAR(sky->WorldBounds().Size().x, 16, 1e-3);
    adapt->AdaptSpriteRender(sky, SpriteRenderScaleAdapt::SpriteFillModel::ShowAll);
    EXPECT_NEAR(sky->WorldBounds().Size().x, 9, 1e-3);
}

TEST_F(FittingTest, TheSafeOffsetDependsOnTheAnchorsAndDoesNotAddUp)
{
    // The cases hold the lower and upper vertical anchor, then the expected position and height,
    // starting from 0 and 100. Anchors at the bottom or stretched grow by 60 and move by half of
    // it. The expected values contain the offset once, although AdjustSafeOffset is called on top
    // of adding the component.
    Lua(R"lua(
        SafeAreaComponent.OFFSET = 60
        for _, case in ipairs {{1, 1, 60, 100}, {0.5, 0.5, 30, 100}, {0, 1, 30, 160}, {0, 0, 30, 160}} do
            local rect = SceneObject.New():AddComponent(UiRect)
            rect.anchorMin, rect.anchorMax = Vector2.New(0, case[1]), Vector2.New(0, case[2])
            rect.sceneObject:AddComponent(SafeAreaComponent):AdjustSafeOffset()
            equal({rect.anchoredPosition.y, rect.sizeDelta.y}, {case[3], case[4]})
        end
    )lua");
}

TEST_F(FittingTest, ALayoutIsMeasuredAtOnce)
{
    Show(R"({"name": "Tip", "Text": {}, "UIContentImmediate": {},
             "ContentSizeFitter": {"horizontalFit": "PreferredSize", "verticalFit": "MinSize"}})");
    // No frame runs between setting the text and asking for the size, so the call has to do the
    // layout itself. The height is 0 because the fitter takes the minimum size there.
    Lua(R"lua(
        the("Tip", Text).text = "a rather long tip that does not fit"
        local size = the("Tip", UIContentImmediate):GetPreferredSize()
        assert(size.x > 100)
        equal({size.x, size.y}, {the("Tip", Text).preferredWidth, 0})
    )lua");
}

TEST_F(FittingTest, DontDestroyOutlivesTheScene)
{
    const Ref<SceneObject> kept = Build(R"({"DontDestroy": {}})");
    AddResource("Scenes/Empty.scene", R"({"objects": []})");
    Scenes::Load("Empty");
    // A reference to a destroyed object tests false, so this holds only if the load spared the
    // object.
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace vandrel::test
