/*
 * Registers the status enum and the load handle types, and hooks the packages' teardown to the
 * frame loop's shutdown.
 */
#include "content/package/Module.h"

#include "content/package/Caskels.h"
#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterPackage()
{
    using enum EOperationStatus;
    Types::RegisterEnum<EOperationStatus>(
        {{"None", None}, {"Processing", Processing}, {"Succeed", Succeed}, {"Failed", Failed}}, Access::Scripts);
    Types::Register<AssetInfo, DownloadStatus, HandleBase, LoadTask, AssetHandle, AssetBundleHandle>();
    // Destroy returns at once if Initialize never ran, so the hook needs no condition.
    FrameLoop::AtShutdown(Caskels::Destroy);
}

} // namespace vandrel
