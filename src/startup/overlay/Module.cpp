#include "startup/overlay/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "startup/overlay/Fps.h"
#include "startup/overlay/LogViewer.h"

namespace vandrel {

void RegisterOverlay()
{
    Types::Register<Fps, LogViewer>();
}

} // namespace vandrel
