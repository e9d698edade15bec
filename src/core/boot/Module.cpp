#include "core/boot/Module.h"

#include "core/boot/GameStart.h"
#include "core/boot/LuaMgr.h"
#include "core/boot/PersistentObject.h"
#include "core/boot/PlatformStubs.h"
#include "core/boot/StartBGMgr.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterBoot()
{
    Types::Register<GameStart, LuaMgr, PersistentObject, StartBGMgr>();
    Types::Register<AlipayInput, WebGLPlatformChecker>();
}

} // namespace vandrel
