/*
 * Registers the tween type and hooks its advance and clean-up into the frame loop.
 */
#include "engine/tween/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace vandrel {

void RegisterTween()
{
    Types::Register<Tween>();
    FrameLoop::Add(Phase::Tweens, Tween::AdvanceAll);
    FrameLoop::AtShutdown(Tween::DropAll);
}

} // namespace vandrel
