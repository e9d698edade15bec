/*
 * Splits addresses by searching for their separators, and converts between file paths and "file:"
 * addresses. Parse cuts scheme, authority and target in turn and leaves the host and port to
 * ReadHostAndPort; a piece that does not fit makes the whole result empty. LocalFileOf undoes the
 * percent escapes that FileUrl puts in.
 */
#include "engine/net/Url.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace vandrel {
namespace {

bool IsAlphanumericOr(char c, std::string_view others)
{
    return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != others.npos;
}

bool IsScheme(std::string_view text)
{
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, [](char c) { return IsAlphanumericOr(c, "+-."); });
}

bool IsBlankOrControl(unsigned char c)
{
    return c <= ' ' || c == '\x7f';
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!EqualsIgnoreCase(text.substr(0, prefix.size()), prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool ReadHostAndPort(Url& url)
{
    std::string_view host = url.authority;
    // Without an "@", rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    host.remove_prefix(host.rfind('@') + 1);
    // In "[::1]" the last colon belongs to the address, in "[::1]:81" it starts the port. A bare
    // "::1" is split into ":" and "1", and the colon left in the host gets it refused below. An
    // empty port, as in "host:", counts as none.
    if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        const std::string_view digits = host.substr(colon + 1);
        url.port = ParseNumber<uint16_t>(digits);
        if (!url.port && !digits.empty())
            return false;
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    else if (host.find_first_of("[]:") != host.npos)
        return false;
    url.host = host;
    return !host.empty();
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text)
{
    constexpr std::string_view kSeparator = "://";
    const size_t separator = text.find(kSeparator);
    if (separator == text.npos)
        return std::nullopt;

    Url url;
    url.scheme = text.substr(0, separator);
    text.remove_prefix(separator + kSeparator.size());
    text = text.substr(0, text.find('#'));
    url.authority = text.substr(0, text.find_first_of("/?"));
    if (!IsScheme(url.scheme) || std::ranges::any_of(url.authority, IsBlankOrControl) || !ReadHostAndPort(url))
        return std::nullopt;

    text.remove_prefix(url.authority.size());
    if (!text.starts_with('/'))
        url.target = "/";
    // Escapes that the text already has stay as they are; only blanks and control characters are
    // encoded.
    for (const char c : text)
        url.target += IsBlankOrControl(c) ? PercentEncode({&c, 1}) : std::string(1, c);
    return url;
}

std::optional<fs::path> LocalFileOf(std::string_view url)
{
    const bool isPackaged = TakePrefix(url, "jar:");
    if (!TakePrefix(url, "file:"))
        return std::nullopt;
    // The query is cut before decoding, so a "%3F" in a file name survives as a question mark.
    std::string path(url.substr(0, url.find('?')));
    // Dropping the mark turns "/data/base.apk!/assets/a" into the plain path
    // "/data/base.apk/assets/a".
    if (const size_t mark = path.rfind("!/assets"); isPackaged && mark != path.npos)
        path.erase(mark, 1);
    path = PercentDecode(path);
    if (path.find('\0') != path.npos)
        return std::nullopt;
    while (path.starts_with("//"))
        path.erase(0, 1);
    return path;
}

std::string FileUrl(const fs::path& path)
{
    return "file://" + ReplaceAll(PercentEncode(fs::absolute(path).string()), "%2F", "/");
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (IsAlphanumericOr(c, "-._~"))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = 0;
        const char* const digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal; "%4" at the end and "%4G" stay as written.
        // For "%41" the index moves on by two, and the loop's own step passes the last digit.
        const bool isEscape =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? static_cast<char>(byte) : text[i];
        i += isEscape ? 2 : 0;
    }
    return decoded;
}

} // namespace vandrel
