// A new self-signed certificate, which nobody trusts unless told to.
#pragma once

#include "support/Folders.h"

namespace vandrel::test {

class Certificate {
public:
    explicit Certificate(const char* address = "127.0.0.1");

    // PEM: the certificate and its private key.
    std::filesystem::path File() const { return folder / "server.pem"; }

private:
    TemporaryFolder folder;
};

} // namespace vandrel::test
