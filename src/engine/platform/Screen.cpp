/*
 * Keeps the size, orientation and cutout margins of the drawing surface as static state, which
 * scripts read through properties. Sizes from the host and changes of the allowed orientations
 * both pass through Resize, so one rule decides when the screen is turned.
 */
#include "engine/platform/Screen.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void Screen::Describe(TypeBuilder<Screen>& type)
{
    type.ForScripts()
        .StaticProperty("width", &Width)
        .StaticProperty("height", &Height)
        .StaticProperty("safeArea", &SafeArea)
        .Field("staysAwake", &staysAwake);
}

Rect Screen::SafeArea()
{
    // Margins wider than the screen give an empty area, never a negative one.
    return Rect::Between(unsafeLow, glm::max(unsafeLow, Size() - unsafeHigh));
}

void Screen::Resize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    // Only when the other way is allowed: a game that allows neither gets the screen as it is held.
    const bool portraits = allowed.portrait || allowed.portraitUpsideDown;
    const bool landscapes = allowed.landscapeLeft || allowed.landscapeRight;
    // With only landscape allowed, 720 by 1280 becomes 1280 by 720.
    if ((height > width && !portraits && landscapes) || (width > height && !landscapes && portraits))
        std::swap(width, height);
}

void Screen::SetAllowedOrientations(Orientations orientations)
{
    allowed = orientations;
    Resize(width, height);
}

void Screen::SetUnsafeEdges(float left, float bottom, float right, float top)
{
    unsafeLow = {left, bottom};
    unsafeHigh = {right, top};
}

} // namespace vandrel
