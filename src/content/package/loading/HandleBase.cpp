/*
 * Gives callers and scripts their view of a shared provider. Each handle adds one to the
 * provider's RefCount when it is made and takes it away in Release, which is what later lets the
 * resource manager destroy the provider. The state queries go through IsValidWithWarning first and
 * fall back to a neutral value when the provider is released or destroyed.
 */
#include "content/package/loading/HandleBase.h"

#include "content/package/operations/CaskelLogger.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void HandleBase::Describe(TypeBuilder<HandleBase>& type)
{
    type.ForScripts()
        .Property("IsValid", &HandleBase::IsValid)
        .Property("IsDone", &HandleBase::IsDone)
        .Property("Status", &HandleBase::Status)
        .Property("Progress", &HandleBase::Progress)
        .Property("LastError", &HandleBase::LastError)
        .Property("Task", [](const Ref<HandleBase>& handle) { return LoadTask{handle}; })
        .Method("GetAssetInfo", &HandleBase::GetAssetInfo)
        .Method("GetDownloadStatus", &HandleBase::GetDownloadStatus)
        .Method("Completed", &HandleBase::Completed)
        .Method("ClearCallback", &HandleBase::ClearCallback)
        .Method("WaitForAsyncComplete", &HandleBase::WaitForAsyncComplete)
        .Method("SetCallbackArgs", &HandleBase::SetCallbackArgs)
        .Method("GetCallBackArgs", &HandleBase::GetCallBackArgs)
        .Method("Release", &HandleBase::Release)
        .Method("Dispose", &HandleBase::Dispose);
}

void LoadTask::Describe(TypeBuilder<LoadTask>& type)
{
    type.ForScripts().NotGlobal().Property("IsCompleted",
                                           [](const LoadTask& task) { return task.handle->IsCompleted(); });
}

void AssetHandle::Describe(TypeBuilder<AssetHandle>& type)
{
    type.ForScripts().Property("AssetObject", &AssetHandle::AssetObject);
}

void AssetBundleHandle::Describe(TypeBuilder<AssetBundleHandle>& type)
{
    type.ForScripts().Property("AssetBundleObj", &AssetBundleHandle::AssetBundleObj);
}

HandleBase::HandleBase(Ref<ProviderOperation> serving)
    : assetInfo(serving->MainAssetInfo()), provider(std::move(serving))
{
    ++provider->RefCount;
}

bool HandleBase::IsValidWithWarning() const
{
    // The handle's own copy of the info still names the asset when the provider is gone.
    if (!provider)
        CaskelLogger::Warning("Operation handle is released : " + assetInfo.AssetPath());
    else if (provider->IsDestroyed())
        CaskelLogger::Warning("Provider is destroyed : " + assetInfo.AssetPath());
    return IsValid();
}

bool HandleBase::IsDone() const
{
    return IsValidWithWarning() && provider->IsDone();
}

EOperationStatus HandleBase::Status() const
{
    return IsValidWithWarning() ? provider->Status() : EOperationStatus::None;
}

float HandleBase::Progress() const
{
    return IsValidWithWarning() ? provider->Progress() : 0;
}

std::string HandleBase::LastError() const
{
    return IsValidWithWarning() ? provider->Error() : "";
}

DownloadStatus HandleBase::GetDownloadStatus() const
{
    return IsValidWithWarning() ? provider->GetDownloadStatus() : DownloadStatus();
}

Ref<Object> HandleBase::LoadedObject() const
{
    return IsValidWithWarning() ? provider->LoadedObject() : nullptr;
}

void HandleBase::Completed(const Callback& callback)
{
    if (!IsValidWithWarning())
        throw Error("{} is invalid", GetType().name);
    // A finished provider gets the callback called right here, and nothing is stored.
    if (provider->IsDone()) {
        if (callback)
            callback(this);
        return;
    }
    // The provider holds the handle until then, so the caller need not.
    if (callbacks.IsEmpty())
        provider->Completed([self = Ref(this)](AsyncOperationBase&) { std::exchange(self->callbacks, {})(self); });
    // Only the first callback registers with the provider; later ones join the same event. That
    // event is emptied before it is called, so if clearing and adding again has registered twice,
    // the second run finds nothing left to call.
    callbacks.Add(callback);
}

Wait HandleBase::Task()
{
    // The wait holds a reference to the handle. Releasing the handle ends the wait, as IsCompleted
    // is true for an invalid one.
    return WaitUntil([self = Ref(this)] { return self->IsCompleted(); });
}

void HandleBase::WaitForAsyncComplete()
{
    if (IsValidWithWarning())
        provider->WaitForAsyncComplete();
}

// A second call only warns, so the count cannot drop twice for one handle. Nothing is unloaded
// here; that waits for ResourceManager::UnloadUnusedAssets.
void HandleBase::Release()
{
    if (!IsValidWithWarning())
        return;
    // The provider's completion may still hold this handle, and would otherwise run the callbacks
    // after the release.
    ClearCallback();
    // The exchanged reference keeps the provider alive until its count is lowered.
    --std::exchange(provider, nullptr)->RefCount;
}

} // namespace vandrel
