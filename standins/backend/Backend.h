// The game's web back-end, as far as start-up needs one. It checks what a real one would check, with code of its own,
// and throws at a request that it refuses.
#pragma once

#include "engine/base/Files.h"

#include <map>

namespace vandrel::standins {

class Backend {
public:
    using Texts = std::map<std::string, std::string>;

    static constexpr const char* kPicturePath = "/loading-picture";

    // `root` is the server's own address. `initData` adds to the members of the init reply, or replaces them.
    Backend(const fs::path& buildSettings, std::string root, Texts initData);

    std::string AnswerInitForm(const Texts& fields) const;

    // `headers` are named in lower case.
    std::string AnswerSignedInit(const Texts& headers, const std::string& body) const;

    // Names the pictures, which are given by their paths on this server.
    std::string AnswerLoadingPicture(const Texts& fields, const std::vector<std::string>& pictures) const;

private:
    void CheckSign(const Texts& fields, const std::string& signedText) const;
    std::string InitReply() const;

    std::string ticket;
    std::string aesKey;
    std::string root;
    Texts initData;
};

} // namespace vandrel::standins
