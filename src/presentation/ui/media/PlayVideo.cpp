/*
 * Gives scripts the two player calls, with empty functions as defaults so that the callbacks can
 * be left out.
 */
#include "presentation/ui/media/PlayVideo.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void PlayVideo::Describe(TypeBuilder<PlayVideo>& type)
{
    const ScriptFunction none;
    type.ForScripts()
        .Method("Play", &PlayVideo::Play, none, none, none, none)
        .Method("StopVideo", &PlayVideo::StopVideo);
}

} // namespace vandrel
