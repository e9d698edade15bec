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
    return Rect::Between(unsafeLow, glm::max(unsafeLow, Size() - unsafeHigh));
}

void Screen::Resize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

void Screen::SetUnsafeEdges(float left, float bottom, float right, float top)
{
    unsafeLow = {left, bottom};
    unsafeHigh = {right, top};
}

} // namespace vandrel
