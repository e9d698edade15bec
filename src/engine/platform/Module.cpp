#include "engine/platform/Module.h"

#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterPlatform()
{
    Types::Register<Application, Prefs, Screen, SystemInfo>();
    Application::pauseChanged.Add([](bool) { Prefs::Save(); }); // a paused application may be ended without notice
}

} // namespace vandrel
