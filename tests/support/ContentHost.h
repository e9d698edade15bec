// Gives the asset package the addresses of a test's content server. The fallback address carries a mark.
#pragma once

#include "content/package/storage/Services.h"

namespace vandrel::test {

class ContentHost final : public IRemoteServices {
public:
    explicit ContentHost(std::string host) : host(std::move(host)) {}

    std::string GetRemoteMainURL(const std::string& fileName) const override { return host + "/" + fileName; }
    std::string GetRemoteFallbackURL(const std::string& fileName) const override
    {
        return GetRemoteMainURL(fileName) + "?fallback";
    }

private:
    std::string host;
};

} // namespace vandrel::test
