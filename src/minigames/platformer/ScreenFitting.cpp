/*
 * Fits the UI to the safe area once, at creation, and the camera to the screen's shape on every
 * update.
 */
#include "minigames/platformer/ScreenFitting.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace vandrel::platformer {

void SafeAreaPanel::OnCreate()
{
    const Ref<UiRect> rect = GetSceneObject()->MakeUiRect();
    rect->SetAnchorMin(Screen::SafeArea().Min() / Screen::Size());
    rect->SetAnchorMax(Screen::SafeArea().Max() / Screen::Size());
}

void LeastViewWidth::Describe(TypeBuilder<LeastViewWidth>& type)
{
    type.ForFiles().Field("width", &LeastViewWidth::width);
}

void LeastViewWidth::OnCreate()
{
    usualSize = GetComponent<Camera>()->orthographicSize;
}

void LeastViewWidth::OnUpdate()
{
    Camera& camera = *GetComponent<Camera>();
    // The orthographic size is half the view's height. With width 10, an aspect of 0.5 needs size
    // 10, while an aspect of 2 needs only 2.5.
    camera.orthographicSize = std::max(usualSize, width / 2 / camera.Aspect());
}

} // namespace vandrel::platformer
