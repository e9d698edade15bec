/*
 * Registers this folder's UI components with the type registry in one call, so a component added
 * here also needs its header above and its name in the list.
 */
#include "presentation/ui/graphics/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/graphics/EmptyImage.h"
#include "presentation/ui/graphics/Erasure.h"
#include "presentation/ui/graphics/GradientColor.h"
#include "presentation/ui/graphics/GuideHighLight.h"
#include "presentation/ui/graphics/MultilineBestFit.h"
#include "presentation/ui/graphics/TextGray.h"
#include "presentation/ui/graphics/VerticalText.h"

namespace vandrel {

void RegisterUiGraphics()
{
    Types::Register<EmptyImage, Erasure, GradientColor, GuideHighLight, MultilineBestFit, TextGray, VerticalText>();
}

} // namespace vandrel
