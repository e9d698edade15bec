/*
 * Runs a script that builds its own camera and sprite, places the sprite under a touch and changes
 * its material, then checks the drawn pixels from outside the script.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/Pixels.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using RenderScriptTest = ScriptTest;

TEST_F(RenderScriptTest, AScriptBuildsAWorldAndReadsThePointerIntoIt)
{
    // The press needs a frame to reach Input, so it comes before the script that reads the touch.
    Screen::Resize(100, 100);
    InputQueue::Press({75, 50});
    RunFrames();
    // The view is 2 units high, so pixel 75 lies at x 0.5. One texel at 2 per unit is 0.5 wide and
    // centred there, which puts its right edge at 0.75.
    Lua(R"(
        local camera = SceneObject.New("Eye"):AddComponent(Camera)
        camera.orthographic, camera.orthographicSize = true, 1
        camera.transform.position = Vector3.New(0, 0, -10)

        local texture = Texture.New(1, 1)
        texture:SetPixel(0, 0, Color.New(1, 1, 0))
        local renderer = SceneObject.New("Dot"):AddComponent(SpriteRenderer)
        renderer.sprite = Sprite.New(texture, Rect.New(0, 0, 1, 1), Vector2.New(0.5, 0.5), 2)
        renderer.sortingOrder = 3
        local touch = Input.GetTouch(0).position
        renderer.transform.position = camera:ScreenToWorldPoint(Vector3.New(touch.x, touch.y, 10))
        near(renderer.bounds.max.x, 0.75)

        local shared = renderer:GetMaterial()
        equal(renderer:GetMaterials(), {shared})
        renderer.material:SetColor("_Color", Color.New(0, 1, 1))
        assert(renderer:GetMaterial() ~= shared and shared.color.r == 1)

        local block = renderer:GetPropertyBlock()
        block:SetFloat("_MinX", 2)
        renderer:SetPropertyBlock(block)
        equal(renderer:GetPropertyBlock():GetFloat("_MinX"), 2)

        local target = RenderTexture.New(2, 2)
        target:Blit(texture)
        equal(target:GetPixel(1, 1).g, 1)
        fails("picture cannot be", Texture.New, 0, 1e6)
    )");
    // The yellow texture times the material's cyan leaves green.
    EXPECT_THAT(PixelAt(75, 50), IsColor({0, 1, 0}));
    EXPECT_THAT(PixelAt(25, 50), IsColor(Color::Black()));
}

} // namespace
} // namespace vandrel::test
