// The one door through which the scripts and the client load content. It also owns the asset package's life: the
// set-up, the shutdown for a restart, the cache and the periodic clean-up.
#pragma once

#include "content/loader/LoadAssetRequest.h"
#include "content/loader/MemoryCleaner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace vandrel {

class ResourcesMgr : public Component {
public:
    using SpriteCallback = std::function<void(Ref<Sprite>, Ref<HandleBase>)>;
    using TextureCallback = std::function<void(Ref<Texture>, Ref<HandleBase>)>;

    static void Describe(TypeBuilder<ResourcesMgr>& type);

    // An asset's name may leave out "Assets/". The type AssetBundle asks for a whole bundle, no type for any asset.
    // These return the request's index. What has been loaded before, or fails at once, is delivered within the call.
    uint32_t LoadAssetNative(const std::string& name, LoadCallback callback, const Type* type, uint32_t priority = 0);
    uint32_t LoadAssetLua(const std::string& name, ScriptFunction function, const Type* type, uint32_t priority = 0);

    // The same, delivered from a routine that waits for the load.
    uint32_t LoadAssetTaskAsyncNative(const std::string& name, LoadCallback callback, const Type* type,
                                      uint32_t priority = 0);
    uint32_t LoadAssetTaskAsyncLua(const std::string& name, ScriptFunction function, const Type* type,
                                   uint32_t priority = 0);
    uint32_t LoadRawAssetLua(const std::string& name, ScriptFunction function, const Type* type, uint32_t priority = 0);

    void LoadAssetSyncNative(const std::string& name, LoadCallback callback, const Type* type);
    void LoadAssetSyncLua(const std::string& name, ScriptFunction function, const Type* type);

    // Only the path that the image was given last reaches it, and only then is the callback called.
    uint32_t LoadSpriteAsync(const Ref<Image>& image, const std::string& assetPath, uint32_t priority,
                             SpriteCallback callback);
    uint32_t LoadTextureAsync(const Ref<RawImage>& rawImage, const std::string& assetPath, uint32_t priority,
                              TextureCallback callback);

    // The load goes on, but nobody hears of it.
    void UnloadRequest(uint32_t index) { _loadingRequestIndexDic.erase(index); }

    bool IsAssetNeedDownload(const std::string& name) const;
    bool IsBundleNeedDownload(const std::string& name) const;

    // From the built-in resources, not from the package.
    Ref<Object> LoadResources(const std::string& resName, const Type* type) const;
    void LoadLuaBrach(ScriptFunction function) const;
    void EnableAsynSecondLoading() const;
    // A diagnostic line, written only while `printLog` is set.
    void DebugLog(std::string_view text) const;

    // The callback runs once the package has an active manifest. A failure ends in a notice that quits.
    void StartInit(std::function<void()> callback);
    void RestartLuaDestroyCaskel();
    static void ShowFailedTips(const std::string& tips, std::function<void()> callback);

    // Quits the application when the cached bundles are gone.
    void ClearCacheFiles() { StartRoutine(ClearCacheAndQuit()); }

    static inline Ref<ResourcesMgr> Instance;

    uint32_t requestSequences = 100; // the last index handed out
    bool bCaskelInitSuccess = false;
    bool bUseTaskAsync = false;
    int LoadingMaxConcurrency = 5; // bundles opening at once; 0 or less for no limit
    bool printLog = true;
    MemoryCleaner cleaner{*this};

private:
    void OnCreate() override;
    void OnUpdate() override { cleaner.Tick(); }

    uint32_t Load(LoadAssetRequest request);
    uint32_t LoadAsTask(LoadAssetRequest request, const char* assetStage = "AssetTaskAsync");
    uint32_t Enter(const LoadAssetRequest& request);
    Routine AwaitLoad(uint32_t index, Ref<HandleBase> handle, const char* stage);
    void Complete(uint32_t index, const Ref<HandleBase>& handle, const char* stage);

    template <class Picture, class Target>
    uint32_t LoadInto(const Ref<Target>& target, void (Target::*show)(Ref<Picture>), const std::string& assetPath,
                      uint32_t priority, std::function<void(Ref<Picture>, Ref<HandleBase>)> callback);

    Routine InitCaskel(std::function<void()> callback);
    static Routine ClearCacheAndQuit();

    std::map<uint32_t, LoadAssetRequest> _loadingRequestIndexDic;
    std::map<int, std::string> _iconRequestDic; // the latest path, by the image's instance id
};

} // namespace vandrel
