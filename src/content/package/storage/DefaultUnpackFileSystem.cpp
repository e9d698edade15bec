#include "content/package/storage/DefaultUnpackFileSystem.h"

#include "core/ciphers/IOSAbFixUtility.h"

namespace vandrel {

// The footprint is left to the download cache, which shares this folder and must be the one to see it change.
Ref<Operation<>> DefaultUnpackFileSystem::InitializeFileSystemAsync()
{
    return cache.Scan();
}

void DefaultUnpackFileSystem::OnCreate(const std::string& name, const std::string& root)
{
    DefaultCacheFileSystem::OnCreate(name, root);
    NameFolders("Unpack");

    // A review build ships its bundles under a key of its own, so they are not the bytes that the manifest has hashed.
    downloadCenter.checksMd5 = !IOSAbFixUtility::AbFixed;
}

} // namespace vandrel
