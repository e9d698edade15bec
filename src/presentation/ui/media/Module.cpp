/*
 * Registers the three media components with the reflection system in one call, each through its
 * own Describe.
 */
#include "presentation/ui/media/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/media/PitchShifter.h"
#include "presentation/ui/media/PlayVideo.h"
#include "presentation/ui/media/UIPlaySound.h"

namespace vandrel {

void RegisterUiMedia()
{
    Types::Register<PitchShifter, PlayVideo, UIPlaySound>();
}

} // namespace vandrel
