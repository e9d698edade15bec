// The steps of opening a bundle file that both file systems take.
#pragma once

#include "content/package/storage/IFileSystem.h"

namespace vandrel {

// Both work at once when the caller waits, and otherwise off the main thread. A file that does not open gives a result
// without a bundle.
Ref<Operation<BundleResult>> OpenPlainBundle(std::string bundleName, fs::path file);
Ref<Operation<BundleResult>> OpenEncryptedBundle(std::shared_ptr<IDecryptionServices> services,
                                                 DecryptFileInfo fileInfo);

// Throws unless the bundle is a normal or a raw one.
void CheckBundleType(const PackageBundle& bundle, std::string_view fileSystemClass);

} // namespace vandrel
