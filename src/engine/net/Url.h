// Taking addresses apart, and the percent escapes in them.
#pragma once

#include "engine/base/Files.h"

#include <optional>

namespace vandrel {

// An absolute address, "scheme://authority/rest", with its pieces as they were written.
struct Url {
    std::string scheme;
    std::string authority; // user information, host and port
    std::string host;      // without the brackets of an IPv6 address
    std::optional<uint16_t> port;
    std::string target; // path and query; "/" at least

    // Nothing for a text that is no absolute address with a host.
    static std::optional<Url> Parse(std::string_view text);
};

// The file that a "file:" or "jar:file:" address names; nothing for any other address. A query is ignored.
std::optional<fs::path> LocalFileOf(std::string_view url);
std::string FileUrl(const fs::path& path);

// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

} // namespace vandrel
