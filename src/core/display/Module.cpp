#include "core/display/Module.h"

#include "core/display/AndroidSafeArea.h"
#include "core/display/RenderBehindNotchSupport.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterDisplay()
{
    Types::Register<AndroidSafeArea, RenderBehindNotchSupport>();
}

} // namespace vandrel
