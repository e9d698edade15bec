/*
 * Draws textures, edits them and draws again, to check that the picture on the screen or in a
 * render texture keeps up. Sprites cut from a sheet are checked for their rectangles, pivots and
 * names, and a flipped sprite for where its pixels land.
 */
#include "RenderTest.h"
#include "engine/assets/Resources.h"

namespace vandrel::test {
namespace {

using TextureTest = RenderTest;

TEST_F(TextureTest, EditsShowAfterTheTextureHasBeenDrawn)
{
    const auto texture = MakeRef<Texture>(3, 3, PixelFormat::Alpha);
    texture->filter = TextureFilter::Nearest;
    AddSprite({0, 0, 90, 90}, kRed, texture);
    // This first draw matters: the edits below must reach a texture that has already been used for
    // drawing.
    EXPECT_EQ(CountPixels(CaptureScreen(), kScreen, IsColor(kRed)), 0);

    texture->SetPixel(0, 2, Color::White());
    texture->SetPixel(2, 1, Color::White());
    // A pixel outside the texture is ignored, so just two texels of 30x30 screen pixels turn red.
    texture->SetPixel(7, -1, Color::White());
    EXPECT_EQ(CountPixels(CaptureScreen(), kScreen, IsColor(kRed)), 2 * 30 * 30);
    EXPECT_THAT(PixelAt(15, 75), IsColor(kRed));

    EXPECT_FALSE(texture->LoadImage("not a picture"));
    EXPECT_TRUE(texture->LoadImage(TwoPixels()->EncodePng()));
    EXPECT_THAT(PixelAt(15, 15), IsColor(kRed));
    DestroyNow(texture);
    EXPECT_THAT(PixelAt(15, 15), IsColor(Color::Black()));
}

TEST_F(TextureTest, ARenderTextureMixesDrawsWithEdits)
{
    const auto target = MakeRef<RenderTexture>(4, 4);
    target->Blit(TwoPixels());
    // The edit falls between two draws, and neither may undo it. The last Blit has the texture as
    // both source and target and must leave the picture as it was.
    target->SetPixel(0, 0, Color::White());
    target->Draw({0, 3, 4, 1}, Texture::Solid(kBlue), Material::Shared("Sprites/Default"));
    target->Blit(target);

    EXPECT_EQ(target->GetPixel(0, 0), Color::White());
    EXPECT_EQ(target->GetPixel(1, 1), kRed);
    EXPECT_EQ(target->GetPixel(3, 1), kGreen);
    EXPECT_EQ(target->GetPixel(3, 3), kBlue);
}

TEST_F(TextureTest, ASheetGivesNamedSpritesAndGridCells)
{
    AddResource("sheet.png", Picture(40, 20).EncodePng());
    AddResource("sheet.png.json", R"({"pixelsPerUnit": 10, "border": [1, 2, 3, 4], "grid": [4, 2],
        "sprites": {"head": {"rect": [10, 0, 20, 10], "pivot": [0.5, 0]}, "outside": {"rect": [30, 0, 20, 10]}}})");

    const auto head = Resources::Load<Sprite>("sheet.png#head");
    EXPECT_EQ(head->Name(), "head");
    // The 20x10 pixels are 2x1 units, and a pivot halfway along the bottom puts the left edge at
    // -1. The border comes from the sheet, as the sprite names none.
    EXPECT_EQ(head->LocalRect(), (Rect{-1, 0, 2, 1}));
    EXPECT_EQ(head->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(head->GetTexture(), Resources::Load<Sprite>("sheet")->GetTexture());
    // Cells are 10x10 and count from the top left, so cell 1 is the second in the upper row and 7
    // is the last.
    EXPECT_EQ(Resources::Load<Sprite>("sheet.png#1")->GetRect(), (Rect{10, 10, 10, 10}));
    EXPECT_THAT([] { Resources::Load<Sprite>("sheet.png#8"); }, FailsWith("no sprite \"8\""));
    EXPECT_THAT([] { Resources::Load<Sprite>("sheet.png#outside"); }, FailsWith("must lie in its 40x20 texture"));
}

TEST_F(TextureTest, ASpriteFlipsAboutItsPivot)
{
    // The pivot is the left edge at x 50, so the flipped sprite covers 10 to 50, with red now
    // nearest the pivot.
    const auto sprite = AddSprite({50, 0, 40, 100}, Color::White(), TwoPixels());
    sprite->flipX = true;
    EXPECT_THAT(PixelAt(40, 50), IsColor(kRed));
    EXPECT_THAT(PixelAt(20, 50), IsColor(kGreen));
    EXPECT_EQ(sprite->WorldBounds().Min().x, 10);
}

} // namespace
} // namespace vandrel::test
