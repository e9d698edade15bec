#include "core/display/AndroidSafeArea.h"

#include "core/display/WindowInsetsListener.h"
#include "engine/java/Java.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void AndroidSafeArea::Describe(TypeBuilder<AndroidSafeArea>& type)
{
    type.ForScripts().StaticProperty("safeArea", &safeArea);
}

Rect AndroidSafeArea::safeArea()
{
    if (!m_insetsListenerInstalled)
        return Screen::SafeArea();

    const WindowInsetsListener::Insets insets = WindowInsetsListener::SafeInset();
    const Vector2 low(insets.left, insets.bottom), high(insets.right, insets.top);
    const Vector2 scale = Screen::Size() / Screen::DisplaySize();
    const Vector2 corner = scale * low, size = Screen::Size() - scale * (low + high);

    // nearbyint takes a half to its even neighbour.
    return {std::nearbyint(corner.x), std::nearbyint(corner.y), std::nearbyint(size.x), std::nearbyint(size.y)};
}

void AndroidSafeArea::OnStart()
{
    if (m_insetsListenerInstalled || Java::ApiLevel() < kCutoutApiLevel)
        return;
    const JavaRef window = Java::Activity()->Call("getWindow").AsObject();
    const JavaRef decorView = window->Call("getDecorView").AsObject();
    WindowInsetsListener::InitInsets(decorView);
    decorView->Call("setOnApplyWindowInsetsListener", {WindowInsetsListener::MakeProxy()});
    m_insetsListenerInstalled = true;
}

} // namespace vandrel
