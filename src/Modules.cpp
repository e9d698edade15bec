#include "Modules.h"

#include "engine/assets/Module.h"
#include "engine/platform/Module.h"
#include "engine/reflect/Module.h"
#include "engine/scene/Module.h"
#include "engine/tween/Module.h"

namespace vandrel {

void RegisterModules()
{
    RegisterReflect();
    RegisterPlatform();
    RegisterAssets();
    RegisterScene();
    RegisterTween();
}

} // namespace vandrel
