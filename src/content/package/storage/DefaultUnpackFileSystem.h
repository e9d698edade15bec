// A cache whose "server" is the packaged folder: it holds the copies of shipped bundles that cannot be opened in place.
#pragma once

#include "content/package/storage/DefaultCacheFileSystem.h"

namespace vandrel {

class DefaultUnpackFileSystem final : public DefaultCacheFileSystem {
public:
    Ref<Operation<>> InitializeFileSystemAsync() override;
    void OnCreate(const std::string& name, const std::string& root) override;

private:
    void AnnounceWait(const PackageBundle&) const override {}
};

} // namespace vandrel
