// Where on the content server a file of the package lies.
#pragma once

#include "content/package/storage/Services.h"

namespace vandrel {

// Joins host and file name with one slash, so a host must come without a trailing one, as
// PackageSetUp::GetHostServerURL returns it. PackageSetUp passes the same host twice, which makes
// both addresses equal there.
class RemoteServices final : public IRemoteServices {
public:
    RemoteServices(std::string defaultHost, std::string fallbackHost)
        : _defaultHostServer(std::move(defaultHost)), _fallbackHostServer(std::move(fallbackHost))
    {
    }

    std::string GetRemoteMainURL(const std::string& fileName) const override
    {
        return _defaultHostServer + "/" + fileName;
    }

    std::string GetRemoteFallbackURL(const std::string& fileName) const override
    {
        return _fallbackHostServer + "/" + fileName;
    }

private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

} // namespace vandrel
