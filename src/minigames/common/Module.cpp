#include "minigames/common/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "minigames/common/ControlButton.h"

namespace vandrel {

void RegisterMiniGameCommon()
{
    Types::Register<ControlButton>();
}

} // namespace vandrel
