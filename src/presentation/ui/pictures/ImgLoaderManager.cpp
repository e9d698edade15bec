/*
 * Lets a picture be released without its loader. The manager records the loader's handle slot
 * beside it, and the slot, which is counted separately, stays usable when the loader is gone.
 */
#include "presentation/ui/pictures/ImgLoaderManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/pictures/ImgLoader.h"

namespace vandrel {

void HandleSlot::Hold(Ref<HandleBase> newHandle)
{
    // A restart of the package has released it already.
    if (handle && handle->IsValid())
        handle->Release();
    // Release passes null, which leaves the slot empty, so a second Release finds nothing to do.
    handle = std::move(newHandle);
}

void ImgLoaderManager::Describe(TypeBuilder<ImgLoaderManager>& type)
{
    type.ForScripts()
        .Field("AutoCheckTime", &AutoCheckTime)
        .Function("AddLoader", &AddLoader)
        .Function("RemoveLoader", &RemoveLoader);
}

void ImgLoaderManager::AddLoader(ImgLoader& loader)
{
    Record(loader, loader.assetHandle);
}

void ImgLoaderManager::RemoveLoader(const ImgLoader& loader)
{
    Forget(loader);
}

} // namespace vandrel
