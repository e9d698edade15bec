// A 100x100 screen with a camera to which a world unit is a pixel, and the world's origin the bottom-left corner.
#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace vandrel::test {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class RenderTest : public EngineTest {
protected:
    RenderTest() { Screen::Resize(100, 100); }

    Ref<Camera> AddCamera()
    {
        return Build(R"({"position": [50, 50, -100], "Camera": {"orthographic": true, "orthographicSize": 50}})")
            ->GetComponent<Camera>();
    }

    Ref<SpriteRenderer> AddSprite(Rect area, Color color, const Ref<Texture>& texture = Texture::Solid(Color::White()))
    {
        const auto renderer = SceneObject::New()->AddComponent<SpriteRenderer>();
        renderer->sprite = MakeRef<Sprite>(texture, Rect::Between({}, texture->Size()), Vector2(), 1);
        renderer->color = color;
        renderer->GetTransform()->SetPosition({area.Min(), 0});
        renderer->GetTransform()->SetLocalScale({area.Size() / texture->Size(), 1});
        return renderer;
    }

    // Red on the left, green on the right.
    static Ref<Texture> TwoPixels()
    {
        const auto texture = MakeRef<Texture>(2, 1);
        texture->SetPixel(0, 0, kRed);
        texture->SetPixel(1, 0, kGreen);
        texture->filter = TextureFilter::Nearest;
        return texture;
    }

    static constexpr Rect kScreen{0, 0, 100, 100};
    const Ref<Camera> camera = AddCamera();
};

} // namespace vandrel::test
