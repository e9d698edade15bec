#include "core/settings/Module.h"

#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "core/settings/NativeFuncMgr.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterSettings()
{
    Types::Register<CommonPath, GameSetting, NativeFuncMgr>();
}

} // namespace vandrel
