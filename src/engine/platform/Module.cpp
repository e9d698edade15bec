#include "engine/platform/Module.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterPlatform()
{
    Types::Register<Application, Screen>();
}

} // namespace vandrel
