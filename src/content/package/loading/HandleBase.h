// A caller's claim on a load. Until it is released, even if nothing refers to it, the asset and its bundles stay
// loaded. A released handle answers with neutral values and a warning.
#pragma once

#include "content/package/loading/ProviderOperation.h"

namespace vandrel {

class HandleBase : public RefCounted {
public:
    using Callback = Delegate<void(const Ref<HandleBase>&)>;

    static void Describe(TypeBuilder<HandleBase>& type);

    explicit HandleBase(Ref<ProviderOperation> provider);

    bool IsValid() const { return provider && !provider->IsDestroyed(); }
    bool IsDone() const;
    EOperationStatus Status() const;
    float Progress() const;
    std::string LastError() const;
    const AssetInfo& GetAssetInfo() const { return assetInfo; }
    DownloadStatus GetDownloadStatus() const;

    // The asset, or for a bundle-level load the bundle.
    Ref<Object> LoadedObject() const;

    // Called once at completion, or at once when that is past. Throws for an invalid handle.
    void Completed(const Callback& callback);
    void ClearCallback() { callbacks.Clear(); }

    // In a routine: `co_await handle->Task();`. A load whose package is destroyed never completes.
    Wait Task();
    bool IsCompleted() const { return !IsValid() || (provider->IsDone() && !provider->WasAborted()); }
    void WaitForAsyncComplete();

    void SetCallbackArgs(Value value) { callbackArgs = std::move(value); }
    const Value& GetCallBackArgs() const { return callbackArgs; }

    void Release();
    void Dispose() { Release(); }

private:
    bool IsValidWithWarning() const;

    AssetInfo assetInfo;
    Ref<ProviderOperation> provider;
    Value callbackArgs;
    Event<const Ref<HandleBase>&> callbacks;
};

// A handle's Task as scripts see it: `while not handle.Task.IsCompleted do Routine.NextFrame() end`
struct LoadTask {
    static void Describe(TypeBuilder<LoadTask>& type);

    Ref<HandleBase> handle;
};

class AssetHandle final : public HandleBase {
public:
    static void Describe(TypeBuilder<AssetHandle>& type);

    using HandleBase::HandleBase;

    Ref<Object> AssetObject() const { return LoadedObject(); }
};

class AssetBundleHandle final : public HandleBase {
public:
    static void Describe(TypeBuilder<AssetBundleHandle>& type);

    using HandleBase::HandleBase;

    Ref<AssetBundle> AssetBundleObj() const { return Cast<AssetBundle>(LoadedObject()); }
};

// The handle of a load that cannot even begin, for the reason in the info.
template <class Handle>
Ref<Handle> FailedHandle(const AssetInfo& assetInfo)
{
    return MakeRef<Handle>(ProviderOperation::Failed(assetInfo, assetInfo.Error));
}

} // namespace vandrel
