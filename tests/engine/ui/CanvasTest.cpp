/*
 * Builds canvases from JSON descriptions, runs frames and checks the outcome by rectangle sizes,
 * by mesh vertices or by single pixels of the rendered screen. Show places objects on the
 * fixture's canvas, while Build makes them outside it. On the usual screen the centre is at (360,
 * 640) and a unit is a pixel, so the expected pixels follow from the sizes in the JSON. Two
 * counting components record how often meshes and layouts are redone.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Strings.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"
#include "support/Pixels.h"
#include "support/UiTest.h"

namespace vandrel {
namespace {

using test::IsColor;
using test::PixelAt;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Counts how often the mesh of its object is built, without changing it. The count is shared by
// all instances and never resets itself, so a test has to clear it before it measures.
struct RebuildCounter : MeshEffect {
    void ModifyMesh(Geometry&) override { ++count; }
    static inline int count = 0;
};

// Lays out like its base and counts the calls, which come once per axis. The count is shared by
// all instances as well.
struct CountingColumn : VerticalLayoutGroup {
    void Arrange(int axis) override
    {
        ++count;
        VerticalLayoutGroup::Arrange(axis);
    }
    static inline int count = 0;
};

using CanvasTest = test::UiTest;

TEST_F(CanvasTest, TheScalerMatchesTheScreenInEachMode)
{
    using enum CanvasScaler::ScreenMatchMode;
    // The canvas is as large as the screen divided by the scale. By width the scale is 1440 / 720
    // = 2, by height 640 / 1280 = 0.5. A match of 0.5 gives their geometric mean, 1, not the
    // average of 1.25. Expand takes the smaller scale and Shrink the larger.
    const std::tuple<CanvasScaler::ScreenMatchMode, float, Vector2> cases[] = {
        {MatchWidthOrHeight, 0, {720, 320}},
        {MatchWidthOrHeight, 1, {2880, 1280}},
        {MatchWidthOrHeight, 0.5f, {1440, 640}},
        {Expand, 0, {2880, 1280}},
        {Shrink, 0, {720, 320}},
    };
    Screen::Resize(1440, 640);
    CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
    for (const auto& [mode, match, size] : cases) {
        scaler.screenMatchMode = mode;
        scaler.matchWidthOrHeight = match;
        RunFrames();
        EXPECT_LT(glm::distance(canvas->GetUiRect()->Size(), size), 0.01f);
        // Whatever its size in units, the canvas ends at the top right pixel of the screen.
        EXPECT_LT(glm::distance(canvas->GetUiRect()->WorldCorners()[2], Vector3(1440, 640, 0)), 0.01f);
    }
}

TEST_F(CanvasTest, APanelMadeAtTheRootGetsItsOwnSizeBackInsideTheUi)
{
    Screen::Resize(1080, 1920);
    const auto panel =
        Build(R"({"UiRect": {"sizeDelta": [200, 80], "anchoredPosition": [5, 6]}, "Canvas": {}})")->GetUiRect();
    // As long as the panel is a root, its Canvas fits it to the screen. These frames let that
    // happen, so that the checks below show the described values coming back.
    RunFrames();
    panel->SetParent(canvas->GetTransform());
    RunFrames();
    EXPECT_EQ(panel->Size(), Vector2(200, 80));
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(panel->LocalScale(), Vector3(1));
}

TEST_F(CanvasTest, MasksNestAndASortedCanvasEscapesThem)
{
    Show(R"({"UiRect": {"stretch": [0, 0, 0, 0]}, "Image": {"color": "#0000ff"}})");
    // The rectangle leaves y from 590 to 690, the disc has a radius of 100 about (360, 640), and
    // the red image starts at x = 360. The green image hangs below both masks, but its own sorted
    // canvas takes it out of them.
    Show(R"({"UiRect": {"sizeDelta": [400, 100]}, "RectMask": {}, "children": [
        {"UiRect": {"sizeDelta": [200, 200]}, "Image": {"sprite": "@UI/Disc.png"}, "Mask": {"showMaskGraphic": false}, "children": [
            {"UiRect": {"sizeDelta": [300, 600], "anchoredPosition": [150, 0]}, "Image": {"color": "#ff0000"}},
            {"UiRect": {"anchoredPosition": [0, 400]}, "Image": {"color": "#00ff00"}, "Canvas": {"overrideSorting": true}}]}]})");
    EXPECT_THAT(PixelAt(400, 640), IsColor(kRed));
    EXPECT_THAT(PixelAt(340, 640), IsColor(kBlue)) << "the mask's own picture";
    // This point is 96 right of the centre and 45 above it, a distance of 106, but still within
    // the rectangle.
    EXPECT_THAT(PixelAt(456, 685), IsColor(kBlue)) << "outside the disc";
    // This point is only 72 from the centre, so the disc would let it through, but it is above
    // 690.
    EXPECT_THAT(PixelAt(400, 700), IsColor(kBlue)) << "outside the rectangle";
    EXPECT_THAT(PixelAt(360, 1040), IsColor(kGreen));
}

TEST_F(CanvasTest, GroupAlphasMultiply)
{
    Show(R"({"Image": {"color": "#000000"}})");
    Show(R"({"CanvasGroup": {"alpha": 0.5}, "children": [{"CanvasGroup": {"alpha": 0.5}, "Image": {}}]})");
    // White at 0.5 times 0.5 over black leaves a quarter of 255.
    EXPECT_NEAR(PixelAt(360, 640).r, 64, 2);
}

TEST_F(CanvasTest, AWorldRendererStandsBetweenTwoLayers)
{
    canvas->renderMode = Canvas::RenderMode::Camera;
    canvas->worldCamera = Build(R"({"Camera": {"orthographic": true}})")->GetComponent<Camera>();
    Build(
        R"({"position": [0, 0, 500], "SpriteRenderer": {"sprite": "@UI/Disc.png", "color": "#00ff00", "sortingOrder": 1}})");
    Show(
        R"({"UiRect": {"sizeDelta": [20, 20]}, "Image": {"color": "#ff0000"}, "Canvas": {"overrideSorting": true, "sortingOrder": 2}})");
    // The blue image is added last but belongs to the canvas with order 0, so it stays under the
    // sprite with order 1. The red one has a canvas of its own with order 2.
    Show(R"({"UiRect": {"sizeDelta": [600, 600]}, "Image": {"color": "#0000ff"}})");
    EXPECT_THAT(PixelAt(360, 640), IsColor(kRed));
    EXPECT_THAT(PixelAt(400, 640), IsColor(kGreen));
    EXPECT_THAT(PixelAt(600, 640), IsColor(kBlue));
}

TEST_F(CanvasTest, SlicesKeepTheirBordersUntilTheyDoNotFit)
{
    const auto image = Show(R"({"Image": {"sprite": "@UI/Panel.png", "type": "Sliced"}})")->GetComponent<Image>();
    // Nine slices have four vertices each.
    ASSERT_EQ(image->Mesh().vertices.size(), 36u);
    // The image is 100 wide about its centre, so a border of 20 ends at -50 + 20. On the texture,
    // which is 48 wide, the same border ends at 20 / 48.
    EXPECT_EQ(image->Mesh().vertices[1].position, Vector3(-30, -30, 0));
    EXPECT_FLOAT_EQ(image->Mesh().vertices[1].uv0.x, 20.f / 48);

    image->GetUiRect()->SetSize({10, 100});
    RunFrames();
    // Two borders of 20 do not fit into a width of 10, so they shrink to 5 each and meet at x = 0.
    // The middle column disappears, which leaves six slices. The height still has room, so y stays
    // at -30.
    ASSERT_EQ(image->Mesh().vertices.size(), 24u);
    EXPECT_EQ(image->Mesh().vertices[1].position, Vector3(0, -30, 0));

    image->SetNativeSize();
    EXPECT_EQ(image->GetUiRect()->Size(), Vector2(48));
}

TEST_F(CanvasTest, AnOutlineLiesBehindItsGraphicWhileItIsEnabled)
{
    const auto object =
        Show(R"({"Image": {"color": "#ff0000"}, "Outline": {"effectColor": "#00ff00", "effectDistance": [5, 5]}})");
    EXPECT_THAT(PixelAt(360, 640), IsColor(kRed));
    // The image covers x from 310 and y up to 690. This point is 2 outside on both sides, where
    // the outline, moved by 5, still reaches.
    EXPECT_THAT(PixelAt(308, 692), IsColor(kGreen));
    object->GetComponent<MeshEffect>()->SetEnabled(false);
    RunFrames();
    // The effect has to drop out of the mesh, leaving the image's own quad.
    EXPECT_EQ(object->GetComponent<Image>()->Mesh().vertices.size(), 4u);
}

TEST_F(CanvasTest, GlyphsKeepTheirPixelsAtAnyScaleAndPlace)
{
    Show(R"({"Image": {"color": "#000000"}})");
    const auto label = Show(R"({"Text": {"text": "国", "fontSize": 30}})");
    // An odd size makes the canvas scale uneven and puts the centre between pixels.
    Screen::Resize(1001, 1001);
    const auto whitePixels = [&](Vector2 position) {
        label->GetUiRect()->SetAnchoredPosition(position);
        RunFrames();
        // Only pure white counts. A glyph drawn between pixels would blend its edges with the
        // black and lower the number.
        return test::CountPixels(test::CaptureScreen(), {435, 435, 130, 130}, IsColor(Color::White()));
    };
    const int sharp = whitePixels({10, -10});
    EXPECT_GT(sharp, 300);
    // A shift by a fraction of a unit must leave the glyph on whole pixels.
    EXPECT_EQ(whitePixels({10.3f, -10.4f}), sharp);
}

TEST_F(CanvasTest, TextsAreRebuiltWhenTheAtlasStartsAgain)
{
    const auto label = Show(R"({"Text": {"text": "国"}})")->GetComponent<Text>();
    const auto background = [] {
        // Counts the black pixels in the top left corner of the label, 900 in all. The glyph
        // covers some of them, which is why the number must lie between the limits below.
        return test::CountPixels(test::CaptureScreen(), {310, 660, 30, 30}, IsColor(Color::Black()));
    };
    const int before = background();
    ASSERT_THAT(before, testing::AllOf(testing::Gt(600), testing::Lt(860)));

    std::u32string many;
    for (char32_t character = 0x4E00; many.size() < 100; ++character)
        many += character;
    // A hundred large glyphs fill the atlas until it starts again. The text is placed 900 to the
    // right, outside the picture, so it cannot change the count.
    Show(fmt::format(
        R"({{"position": [900, 0, 0], "Text": {{"text": "{}", "fontSize": 90, "verticalOverflow": "Overflow"}}}})",
        EncodeUtf8(many)));
    EXPECT_GT(Font::AtlasGeneration(), 0);
    // With old texture coordinates the label would now show parts of other glyphs.
    EXPECT_EQ(background(), before);
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuilt)
{
    const auto column = SceneObject::New("Column", canvas->GetTransform());
    column->AddComponent<CountingColumn>();
    for (int i = 0; i < 1000; ++i) {
        const auto object = SceneObject::New("Label", column->GetTransform());
        object->AddComponent<Text>()->SetText("字");
        object->AddComponent<RebuildCounter>();
    }
    RunFrames();
    // Each mesh is built once for the first frame, although text, effect and layout all ask for
    // it. The exchange also clears the count for the next step.
    EXPECT_EQ(std::exchange(RebuildCounter::count, 0), 1000);
    CountingColumn::count = 0;

    // Moving the column carries its children along, so neither meshes nor layout need work.
    column->GetUiRect()->SetAnchoredPosition({0, 30});
    RunFrames(3);
    EXPECT_EQ(RebuildCounter::count, 0);
    EXPECT_EQ(CountingColumn::count, 0);

    The<Text>("Label")->SetText("另一个");
    RunFrames(3);
    EXPECT_EQ(RebuildCounter::count, 1);
    EXPECT_EQ(CountingColumn::count, 0) << "the column leaves its children's sizes alone";
}

TEST_F(CanvasTest, IconsFromOneTextureShareADrawCall)
{
    const auto icon = Show(R"({"Image": {"sprite": "@UI/Disc.png"}})");
    // Starts at 1 because the first icon is the original.
    for (int i = 1; i < 1000; ++i)
        Instantiate(icon, canvas->GetTransform());
    RunFrames();
    EXPECT_EQ(Rendering::DrawCalls(), 1);
}

TEST_F(CanvasTest, DegenerateSettingsAreHarmless)
{
    // A reference resolution of zero would make the scaler divide by zero if it were used as it
    // is.
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {};
    // Each size meets each of the five graphics. There is nothing to compare here: the test passes
    // if frames, tap and capture get through without an error.
    for (const char* size : {"[0, 0]", "[-5, 10]", "[1e30, 1e30]"}) {
        for (const char* graphic :
             {R"("Image": {"sprite": "@UI/Panel.png", "type": "Sliced"}, "Mask": {})",
              R"("Image": {"sprite": "@UI/Disc.png", "preserveAspect": true})", R"("RawImage": {}, "RectMask": {})",
              R"("Text": {"text": "a<b>字", "fontSize": 2000000000, "verticalOverflow": "Overflow"})",
              R"("Text": {"text": "a字", "fontSize": -3, "bestFit": true, "bestFitMaxSize": -1})"})
            Show(fmt::format(R"({{"UiRect": {{"sizeDelta": {}}}, {}, "children": [{{"Image": {{}}}}]}})", size,
                             graphic));
    }
    // With no pixels at all, hit testing and drawing have an empty screen to cope with.
    Screen::Resize(0, 0);
    Tap({0, 0});
    test::CaptureScreen();

    AddResource("Broken.ttf", "no font");
    // Unlike odd numbers, a broken font is an error, and it has to say what is wrong.
    EXPECT_THAT([&] { Show(R"({"Text": {"font": "@Broken.ttf"}})"); }, test::FailsWith("not a font file"));
}

} // namespace
} // namespace vandrel
