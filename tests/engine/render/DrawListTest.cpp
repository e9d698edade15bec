/*
 * Checks the order in which items are drawn, how they are joined into calls, and how masks and
 * clips limit them. Sprites supply the items for the simpler cases, and a source that fills the
 * draw list itself supplies those for nested masks. Results are read from the screen, from the
 * call count or from a saved picture.
 */
#include "RenderTest.h"

namespace vandrel::test {
namespace {

using DrawListTest = RenderTest;

TEST_F(DrawListTest, OrdersBySortingOrderThenQueueThenDepth)
{
    // With all else equal the later sprite is on top. Each step below then lets a stronger rule
    // overturn the one before: depth, queue, sorting order.
    const auto red = AddSprite(kScreen, kRed), green = AddSprite(kScreen, kGreen);
    EXPECT_THAT(PixelAt(50, 50), IsColor(kGreen));
    red->GetTransform()->SetPosition({0, 0, -1});
    EXPECT_THAT(PixelAt(50, 50), IsColor(kRed));
    green->OwnMaterial()->SetRenderQueue(3001);
    EXPECT_THAT(PixelAt(50, 50), IsColor(kGreen));
    red->sortingOrder = 1;
    EXPECT_THAT(PixelAt(50, 50), IsColor(kRed));
}

TEST_F(DrawListTest, NeighboursShareACallAndAreCountedWithoutTheGraphicsDevice)
{
    std::vector<Ref<SpriteRenderer>> sprites;
    for (int i = 0; i < 1000; ++i)
        sprites.push_back(AddSprite({i / 10.f, 0, 1, 1}, i % 2 ? kRed : kGreen));
    RunFrames();
    EXPECT_EQ(Rendering::DrawCalls(), 1);

    // Differing colours did not split the call, but a property of its own does: sprites 0 to 499,
    // sprite 500, and 501 to 999 make three.
    sprites[500]->properties.SetColor("_Color", kBlue);
    RunFrames();
    EXPECT_EQ(Rendering::DrawCalls(), 3);
    EXPECT_FALSE(Gpu::IsStarted());
}

TEST_F(DrawListTest, NestedMasksHoldWhenTheirItemsAreSortedApart)
{
    // The list is given pointers to these, and the source runs only when the screen is captured,
    // so they must outlive the lambda's call.
    Geometry whole, left, bottom;
    whole.AddRect(kScreen, {});
    left.AddRect({0, 0, 50, 100}, {});
    bottom.AddRect({0, 0, 100, 50}, {});
    const Material* material = Material::Shared("Sprites/Default").Get();
    Rendering::AddSource([&](DrawList& list) {
        const StencilMask* outer = list.AddMask({.geometry = &left, .material = material});
        const StencilMask* inner = list.AddMask({.geometry = &bottom, .material = material, .mask = outer});
        const StencilMask* unseen = list.AddMask({.geometry = &whole, .tint = Color::Clear(), .material = material});
        const auto add = [&](Color color, int order, const StencilMask* mask, std::optional<Rect> clip = {}) {
            list.Add({.geometry = &whole,
                      .tint = color,
                      .material = material,
                      .sortingOrder = order,
                      .mask = mask,
                      .clip = clip});
        };
        add(kGreen, 2, inner);
        add(kRed, 0, outer);
        add(kBlue, 1, nullptr, list.ToPixels({0, 40, 100, 20}, Matrix4(1)));
        add(Color::White(), 3, unseen);
    });

    const Picture screen = CaptureScreen();
    // Green fills the bottom-left quarter. Blue spans y 40 to 60 but loses its lower left to
    // green, and red keeps the left half from y 60 up. White, drawn last, appears nowhere because
    // its mask is fully transparent.
    EXPECT_EQ(CountPixels(screen, kScreen, IsColor(kGreen)), 50 * 50);
    EXPECT_EQ(CountPixels(screen, kScreen, IsColor(kRed)), 50 * 40);
    EXPECT_EQ(CountPixels(screen, kScreen, IsColor(kBlue)), 100 * 10 + 50 * 10);
    EXPECT_THAT(screen.Get(10, 10), IsColor(kGreen));
}

TEST_F(DrawListTest, AScreenshotGoesToTheDataFolder)
{
    AddSprite({0, 0, 100, 10}, kRed);
    // This only requests the picture; the file is there once the frame has run.
    Rendering::SaveScreenshot("shots/a.png");
    RunFrames();
    const Picture shot = ReadPicture(folder / "data/shots/a.png");
    EXPECT_THAT(shot.Get(50, 5), IsColor(kRed));
    EXPECT_THAT(shot.Get(50, 95), IsColor(Color::Black()));
}

} // namespace
} // namespace vandrel::test
