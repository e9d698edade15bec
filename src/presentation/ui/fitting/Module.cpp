/*
 * Hands the five fitting components to Types::Register in a single call; each of them has a static
 * Describe that states what scripts can reach of it.
 */
#include "presentation/ui/fitting/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/fitting/SafeAreaComponent.h"
#include "presentation/ui/fitting/SpriteRenderScaleAdapt.h"
#include "presentation/ui/fitting/UICanvasScaleAdapt.h"
#include "presentation/ui/fitting/UIContentImmediate.h"
#include "presentation/ui/fitting/UIImageScaleAdapt.h"

namespace vandrel {

void RegisterUiFitting()
{
    Types::Register<SafeAreaComponent, SpriteRenderScaleAdapt, UICanvasScaleAdapt, UIContentImmediate,
                    UIImageScaleAdapt>();
}

} // namespace vandrel
