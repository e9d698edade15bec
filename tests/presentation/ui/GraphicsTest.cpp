/*
 * Checks components that change how graphics are drawn: a cover rubbed away by the finger, a
 * highlight with a hole, text that is fitted, stacked or greyed, and colour gradients. Some cases
 * compare screen pixels, others read colours and positions from the generated vertices. The meshes
 * read here have six vertices per glyph, two triangles, so the second glyph starts at index 6.
 */
#include "WidgetTest.h"
#include "engine/ui/RawImage.h"
#include "presentation/ui/graphics/MultilineBestFit.h"
#include "presentation/ui/graphics/UIVertexUtil.h"
#include "support/Pixels.h"

namespace vandrel::test {
namespace {

using GraphicsTest = WidgetTest;

TEST_F(GraphicsTest, TheFingerRubsACoverAway)
{
    canvas->GetSceneObject()->SetName("UICanvas");
    // A red image lies under a blue cover of the same size, so red pixels show where the cover is
    // gone.
    Show(R"({"Image": {"color": [1, 0, 0, 1]}, "UiRect": {"sizeDelta": [200, 100]}})");
    const Ref<SceneObject> card = Show(R"({"name": "Card", "RawImage": {}, "UiRect": {"sizeDelta": [200, 100]}})");
    const auto cover = MakeRef<Texture>(200, 100);
    cover->Edit().Fill({0, 0, 255, 255});
    card->GetComponent<RawImage>()->SetTexture(cover);
    Lua(R"lua(card = SceneObject.Find("Card"):AddComponent(Erasure))lua");

    // The card is 200 wide, so 105 from its centre is outside and erases nothing. The tap in the
    // middle clears about 315 of the 20000 pixels; despite its name, the percentage is a share
    // between 0 and 1.
    Tap(kCentre + Vector2(105, 0));
    Lua("equal(card:GetErasurePercent(), 0)");
    Tap(kCentre);
    Lua("near(card:GetErasurePercent() * 200 * 100, 315, 0.01); card.per_segament = 0");
    // A single move spans 160 pixels. The pixel checked for red lies between its ends, so the
    // stroke must be filled in and not just dabbed at both points. The blue one is 60 lower and
    // stays covered.
    Press(kCentre + Vector2(-80, 30));
    MoveTo(kCentre + Vector2(80, 30));
    Release();
    EXPECT_THAT(PixelAt(400, 670), IsColor({1, 0, 0}));
    EXPECT_THAT(PixelAt(400, 610), IsColor({0, 0, 1}));

    // With isEnableReset set, disabling and enabling brings the cover back and starts the count
    // again.
    Lua("card.isEnableReset = true; card.enabled = false; card.enabled = true; equal(card:GetErasurePercent(), 0)");
    EXPECT_THAT(PixelAt(400, 670), IsColor({0, 0, 1}));
}

TEST_F(GraphicsTest, AHighlightPlacesItsTargetAndLeavesItUncovered)
{
    Show(R"({"Image": {}, "UiRect": {"stretch": [0, 0, 0, 0]}, "children": [
        {"name": "Guide", "Image": {"color": [0, 0, 1, 1]}, "UiRect": {"stretch": [0, 0, 0, 0]},
         "GuideHighLight": {"childObject": "Target", "rectMaterial": "@UI/HighLightRect.material",
                            "circleMaterial": "@UI/HighLightCircle.material"},
         "children": [{"name": "Target", "UiRect": {}}]}]})");
    // The target spans 100 to 300 across and 200 to 300 up from the bottom left. The material
    // wants its centre measured from the middle of the 1280 high screen, hence 250 - 640.
    Lua(R"lua(
        guide = the("Guide", GuideHighLight)
        guide:SetTargetAnchorPosAndSize(GuideHighLight.ChildAnchorType.BottomLeft, 100, 200, 200, 100)
        guide:ShowHighLightArea(0)
        near(guide.rectMaterial:GetVector("_Center").y, 250 - 640)
    )lua");
    RunFrames();
    EXPECT_THAT(PixelAt(105, 205), IsColor(Color::White()));
    EXPECT_THAT(PixelAt(90, 250), IsColor({0, 0, 1}));

    // Area 1 is the circle around (200, 250). The corner at (105, 205) is about 105 away and gets
    // covered, while (105, 250) is 95 away and stays clear. The call with -1 must leave the circle
    // as it is.
    Lua("guide:ShowHighLightArea(1); guide:ShowHighLightArea(-1)");
    EXPECT_THAT(PixelAt(105, 205), IsColor({0, 0, 1}));
    EXPECT_THAT(PixelAt(105, 250), IsColor(Color::White()));
}

TEST_F(GraphicsTest, BestFitTakesTheLargestSizeThatShowsEverything)
{
    const auto text = Show(R"({"UiRect": {"sizeDelta": [100, 60]},
        "MultilineBestFit": {"text": "一二三四五六七八九十", "bestFit": true}})")
                          ->GetComponent<MultilineBestFit>();
    // At size 20, five ideographs fill the 100 wide box and two lines hold the ten. At 21 only
    // four would fit on a line, and a third line would not fit into the height of 60.
    EXPECT_EQ(text->Generator().UsedFontSize(), 20);
    EXPECT_EQ(text->VisibleLines(), 2);

    text->SetText(std::string(2000, 'x'));
    RunFrames();
    // No size can show this much text, so the fitting stops at its lower bound.
    EXPECT_EQ(text->Generator().UsedFontSize(), 10);
}

TEST_F(GraphicsTest, VerticalTextStandsUprightWithTheFirstGlyphLowest)
{
    const auto& stream =
        Show(R"({"VerticalText": {"text": "一一一", "fontSize": 30}})")->GetComponent<Text>()->Mesh().vertices;
    // Three glyphs with six vertices each. The second glyph sits one font size above the first,
    // and the flat stroke is still wider than high, so the glyphs are stacked without being
    // turned.
    ASSERT_EQ(stream.size(), 18u);
    EXPECT_EQ(stream[6].position - stream[0].position, Vector3(0, 30, 0));
    const Vector3 size = glm::abs(stream[2].position - stream[0].position);
    EXPECT_GT(size.x, 2 * size.y);
}

TEST_F(GraphicsTest, GreyTextGetsItsColourBack)
{
    Show(R"({"name": "Label", "Text": {"color": [1, 0, 0, 0.5]}, "TextGray": {"Gray": true}})");
    // Greying also makes the text opaque, so the stored colour has to bring back the alpha of 0.5
    // as well as the red.
    Lua(R"lua(
        equal(the("Label", Text).color, Color.New(0.2, 0.2, 0.2, 1))
        the("Label", TextGray).Gray = false
        equal(the("Label", Text).color, Color.New(1, 0, 0, 0.5))
    )lua");
}

TEST_F(GraphicsTest, GradientsColourByQuadOrByBounds)
{
    const auto label = Show(R"({"name": "Label", "Text": {"text": "HHH", "color": "#00ff0080"}, "GradientColor": {}})");
    const auto& stream = label->GetComponent<Text>()->Mesh().vertices;
    Lua(R"lua(gradient = the("Label", GradientColor))lua");

    // Changes add up from row to row. Vertex 7 is the top right of the second H, 10 its bottom
    // left, and 13 the top right of the third. Multiplying also multiplies the alphas, 128 * 128 /
    // 255 = 64, until useGraphicAlpha is turned off.
    const struct {
        const char* change;
        size_t vertex;
        Color32 expected;
    } steps[] = {
        {"", 7, {255, 255, 255, 128}},
        {"", 10, {0, 0, 0, 128}},
        {"gradient.gradientDirection = GradientColor.GradientDirection.Horizontal", 10, {255, 255, 255, 128}},
        {"gradient.colorMode = GradientColor.ColorMode.Additive", 7, {0, 255, 0, 128}},
        {"gradient.colorMode = GradientColor.ColorMode.Multiply", 0, {0, 255, 0, 64}},
        {"gradient.useGraphicAlpha = false", 0, {0, 255, 0, 128}},
        {"gradient.gradientMode = GradientColor.GradientMode.GlobalTextArea", 13, {0, 0, 0, 128}},
    };
    for (const auto& step : steps) {
        Lua(step.change);
        RunFrames();
        EXPECT_EQ(stream.at(step.vertex).color, step.expected) << step.change;
    }
    // Over the whole text, the second H starts a third of the way from white to black: 255 * 2 / 3
    // = 170, with some room for glyph margins.
    EXPECT_NEAR(stream[6].color.g, 170, 15);

    Lua(R"lua(
        local point = gradient:ModifyMesh({vertices = {{}}, indices = {0, 0, 0}})
        equal(point.vertices[1].color.r, 255) -- bounds without a size give the first colour
    )lua");
}

TEST(UIVertexUtilTest, InterpolatesWithinTheQuad)
{
    const UIVertexUtil::Quad quad = {Vertex{.position = {0, 4, 0}}, Vertex{.position = {4, 4, 0}},
                                     Vertex{.position = {4, 0, 0}}, Vertex{.color = {0, 0, 0, 0}}};
    // The corners run clockwise from the top left, and the second weight of 9 is clamped to 1, the
    // bottom edge. A quarter of the way from the fourth corner to the third gives x = 1 and an
    // alpha of 255 / 4, rounded to 64.
    const Vertex onBottom = UIVertexUtil::Bilerp(quad[0], quad[1], quad[2], quad[3], 0.25f, 9);
    EXPECT_EQ(onBottom.position, Vector3(1, 0, 0));
    EXPECT_EQ(onBottom.color.a, 64);
    EXPECT_EQ(UIVertexUtil::Bilerp<Vector2>({0, 0}, {2, 0}, {2, 2}, {0, 2}, 0.5f, 0.5f), Vector2(1));
}

} // namespace
} // namespace vandrel::test
