/*
 * Turns names into the package's locations, starts or runs the load through Caskels, and passes
 * the outcome to the receivers. Deliver expects a finished handle: Succeed goes out with the
 * asset, and any other status is logged as a failure.
 */
#include "content/loader/LoadAssetRequest.h"

#include "content/package/Caskels.h"
#include "core/settings/CommonPath.h"
#include "engine/base/Strings.h"

namespace vandrel {
namespace {

// The cause is the handle's own last error, then the asset info's error, then "unknown".
void LogFailure(const LoadAssetRequest& request, const HandleBase& handle, std::string_view stage)
{
    const AssetInfo& info = handle.GetAssetInfo();
    const std::string lastError = handle.LastError();
    const std::string cause = !lastError.empty() ? lastError : !info.Error.empty() ? info.Error : "unknown";
    Log::Error("[error]加载资源失败, 资源名:{}\nerror:{}\nstage:{}\nrequestAssetName:{}\nassetType:{}\npriority:{}"
               "\nstatus:{}\nlastError:{}\nassetInfoError:{}\npackageName:{}\naddress:{}",
               info.AssetPath().empty() ? request.assetName : info.AssetPath(), cause, stage, request.assetName,
               request.assetType->name, request.priority, Value(handle.Status()).ToString(), lastError, info.Error,
               info.PackageName, info.Address());
}

} // namespace

// "UI/a.png" becomes "Assets/UI/a.png", while a name that has the prefix stays as it is, so a
// second pass changes nothing. The comparison is case-sensitive.
std::string LoadAssetRequest::AssetLocation(const std::string& name)
{
    constexpr const char* kRoot = "Assets/";
    return name.starts_with(kRoot) ? name : kRoot + name;
}

std::string LoadAssetRequest::BundleLocation(const std::string& name)
{
    const std::string lower = ToLower(name);
    return lower.ends_with(CommonPath::ExtName) ? lower : lower + CommonPath::ExtName;
}

Ref<HandleBase> LoadAssetRequest::Begin() const
{
    if (isBundle)
        return Caskels::LoadAssetbundleAsync(assetName, priority);
    return Caskels::LoadAssetAsync(assetName, assetType, priority);
}

Ref<HandleBase> LoadAssetRequest::Wait() const
{
    if (isBundle)
        return Caskels::LoadAssetbundleSync(assetName);
    return Caskels::LoadAssetSync(assetName, assetType);
}

// On success the handle passes to the receiver and must not be released here. After a failure the
// receivers get no handle, so this method releases it.
void LoadAssetRequest::Deliver(const Ref<HandleBase>& handle, std::string_view stage) const
{
    if (handle->Status() == EOperationStatus::Succeed) {
        const Ref<Object> asset = handle->LoadedObject();
        if (nativeFunc)
            Guarded([&] { nativeFunc(asset, handle); });
        // Called without a check, so a request with only a native receiver relies on an empty
        // ScriptFunction accepting the call.
        luaFunc(asset, handle);
        return;
    }
    LogFailure(*this, *handle, stage);
    if (nativeFunc)
        Guarded([&] { nativeFunc(nullptr, nullptr); });
    luaFunc();
    handle->Release();
}

} // namespace vandrel
