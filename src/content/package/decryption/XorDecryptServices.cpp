/*
 * Starts a transfer of the bundle's file and returns it as the request, without waiting for it;
 * isBuildinFile decides which path conversion makes the URL.
 */
#include "content/package/decryption/XorDecryptServices.h"

#include "content/package/operations/Waits.h"
#include "core/settings/CommonPath.h"

namespace vandrel {

DecryptResult XorDecryptServices::LoadAssetBundleAsync(const DecryptFileInfo& fileInfo)
{
    return {.CreateRequest = StartTransfer({.url = UrlOf(fileInfo)})};
}

std::string XorDecryptServices::UrlOf(const DecryptFileInfo& fileInfo)
{
    return fileInfo.isBuildinFile ? CommonPath::ConvertToWWWBuildInPath(fileInfo.FileLoadPath)
                                  : CommonPath::ConvertToWWWPersistentPath(fileInfo.FileLoadPath);
}

} // namespace vandrel
