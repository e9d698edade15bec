/*
 * Registers the loader's types, routes a confirmed cache clearing to ResourcesMgr, and has the
 * delayed download cancelled at shutdown.
 */
#include "content/loader/Module.h"

#include "content/loader/ResourcesMgr.h"
#include "content/loader/ResourcesUpdateMgr.h"
#include "core/loading/MainProcess.h"
#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterLoader()
{
    Types::Register<ResourcesMgr, ResourcesUpdateMgr>();
    MainProcess::clearCacheConfirmed.Add([] {
        // Looked up at the time of the event, since OnCreate sets Instance later.
        if (!ResourcesMgr::Instance)
            return Log::Error("清理失败: the asset package has not been set up");
        ResourcesMgr::Instance->ClearCacheFiles();
    });
    FrameLoop::AtShutdown(ResourcesUpdateMgr::CancelDelayDownload);
}

} // namespace vandrel
