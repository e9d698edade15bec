// What the client says to the back-end at start-up, in both forms, and how that is signed.
#pragma once

#include "content/net/WebRequestLoader.h"

namespace vandrel {

class InitRequest {
public:
    using Members = std::vector<std::pair<std::string, std::string>>; // in the order in which they are sent

    static constexpr const char* kTraceHeader = "X-Trace-Id";
    static constexpr const char* kEncryptionHeader = "X-ENCRYPTION-TYPE";

    // The older form.
    static Ref<WebForm> BuildInitForm(const std::string& requestTime);

    // The signed JSON form.
    static Members BuildInitBody(const std::string& requestTime);
    static std::string BuildJsonBody(const Members& body);
    static RequestHeaders BuildNewApiHeaders(const Members& body, const std::string& requestTime,
                                             const std::string& nonce, const std::string& traceId);
    static std::string BuildInitSign(Members body, const std::string& requestTime, const std::string& nonce,
                                     const std::string& ticket);

    // The "sign" of every form: a digest of the text and the build's signing literal.
    static std::string Sign(const std::string& text);
    static std::string GetUnixTimestamp();
    static std::string GetInitDeviceUuid();
};

} // namespace vandrel
