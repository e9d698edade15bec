/*
 * Puts the two overlay types, Fps and LogViewer, into the type registry.
 */
#include "core/overlay/Module.h"

#include "core/overlay/Fps.h"
#include "core/overlay/LogViewer.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterOverlay()
{
    Types::Register<Fps, LogViewer>();
}

} // namespace vandrel
