/*
 * Opens bundles by undoing their scrambling with AssetTools in memory and passing the result to
 * the engine. The synchronous file path and the in-memory path share Open, while the asynchronous
 * one only adds a log line to the transfer that the base class starts. Nothing is caught here, so
 * an exception reaches the caller.
 */
#include "content/package/decryption/CustomIOSDecryptServices.h"

#include "core/ciphers/AssetTools.h"
#include "engine/base/Strings.h"

namespace vandrel {
namespace {

Ref<AssetBundle> Open(std::string bytes)
{
    // Empty bytes give a null bundle without an exception, and neither AssetTools nor the engine
    // is called for them.
    if (bytes.empty())
        return nullptr;
    AssetTools::Instance().EorBytes(bytes);
    return AssetBundle::LoadFromMemory(std::move(bytes));
}

} // namespace

DecryptResult CustomIOSDecryptServices::LoadAssetBundle(const DecryptFileInfo& fileInfo)
{
    Log::Info("==CustomIOSDecryptServices.LoadAssetBundle== isBuildIn:{0}  path:{1}", BoolText(fileInfo.isBuildinFile),
              fileInfo.FileLoadPath);
    return {Open(ReadFile(fileInfo.FileLoadPath))};
}

DecryptResult CustomIOSDecryptServices::LoadAssetBundleAsync(const DecryptFileInfo& fileInfo)
{
    Log::Info("==CustomIOSDecryptServices.LoadAssetBundleAsync== isBuildIn:{0}  path:{1}",
              BoolText(fileInfo.isBuildinFile), UrlOf(fileInfo));
    return XorDecryptServices::LoadAssetBundleAsync(fileInfo);
}

Ref<AssetBundle> CustomIOSDecryptServices::LoadEncryptBytesBundle(const std::string& bundleName,
                                                                  std::string encryptBytes)
{
    Log::Info("==CustomIOSDecryptServices.LoadEncryptBytesBundle== {0}  bytesLen:{1}", bundleName, encryptBytes.size());
    return Open(std::move(encryptBytes));
}

} // namespace vandrel
