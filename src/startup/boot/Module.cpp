#include "startup/boot/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "startup/boot/GameStart.h"
#include "startup/boot/LuaMgr.h"
#include "startup/boot/PersistentObject.h"
#include "startup/boot/PlatformStubs.h"
#include "startup/boot/StartBGMgr.h"

namespace vandrel {

void RegisterBoot()
{
    Types::Register<GameStart, LuaMgr, PersistentObject, StartBGMgr>();
    Types::Register<AlipayInput, WebGLPlatformChecker>();
}

} // namespace vandrel
