// Releases the pictures of loaders that were given a path and then destroyed without ever having been active.
#pragma once

#include "content/package/loading/HandleBase.h"
#include "presentation/common/SweepingManager.h"

namespace vandrel {

class ImgLoader;

// Holds the handle of the picture that a loader shows, and can outlive the loader.
class HandleSlot : public RefCounted {
public:
    // Both release the handle that it held.
    void Hold(Ref<HandleBase> newHandle);
    void Release() { Hold(nullptr); }

private:
    Ref<HandleBase> handle;
};

class ImgLoaderManager : public SweepingManager<ImgLoaderManager, Ref<HandleSlot>> {
public:
    static void Describe(TypeBuilder<ImgLoaderManager>& type);

    static void AddLoader(ImgLoader& loader);
    static void RemoveLoader(const ImgLoader& loader);

private:
    void OnSwept(Ref<HandleSlot>& slot) override { slot->Release(); }
    void OnAbandoned(Ref<HandleSlot>& slot) override { slot->Release(); }
};

} // namespace vandrel
