/*
 * Registers the button and the scene link that mini-games share with the engine's type registry.
 */
#include "minigames/common/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "minigames/common/ControlButton.h"
#include "minigames/common/SceneLink.h"

namespace vandrel {

void RegisterMiniGameCommon()
{
    Types::Register<ControlButton, SceneLink>();
}

} // namespace vandrel
