/*
 * Continues a background downwards by moving inactive tiles below the lowest row, and scales a
 * sprite to the width of the camera's view. lastPosY is the height of the lowest row, found at the
 * start and lowered with each tile placed.
 */
#include "minigames/cloudjumper/Background.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/cloudjumper/Recycling.h"

namespace vandrel::cloudjumper {

void BGSpawn::Describe(TypeBuilder<BGSpawn>& type)
{
    type.ForFiles().Field("bgs", &BGSpawn::bgs).Field("distanceY", &BGSpawn::distanceY);
}

void BGSpawn::OnStart()
{
    for (const Ref<SceneObject>& tile : bgs)
        lastPosY = std::min(lastPosY, tile->GetTransform()->LocalPosition().y);
}

void BGSpawn::OnTriggerEnter(BoxCollider2D& other)
{
    if (!LiesOnRow(other, lastPosY))
        return;
    for (const Ref<SceneObject>& tile : bgs) {
        if (tile->IsActiveSelf())
            continue;
        // With lastPosY at -20 and distanceY 10, two inactive tiles go to -30 and -40.
        lastPosY -= distanceY;
        tile->GetTransform()->SetLocalPosition({0, lastPosY, 0});
        tile->SetActive(true);
    }
}

void BGScaler::OnStart()
{
    const float spriteWidth = GetComponent<SpriteRenderer>()->WorldBounds().Size().x;
    const Vector2 screen = Screen::Size();
    Log::Info("{}", spriteWidth);
    Log::Info("{} : {}", screen.x, screen.y);
    Log::Info("{}", screen.y / screen.x);
    if (spriteWidth <= 0)
        return;

    Vector3 scale = GetTransform()->LocalScale();
    // Twice the orthographic size is the view's height. At size 5 on 1080x1920 the view is 5.625
    // wide, so a spriteWidth of 2.8125 gives 2.
    scale.x = 2 * Camera::Main()->orthographicSize * screen.x / screen.y / spriteWidth;
    GetTransform()->SetLocalScale(scale);
}

} // namespace vandrel::cloudjumper
