// What AssetTools and EorEncrypt share: XOR with a key that is set once, or with one that the caller gives.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace vandrel {

class XorScrambler {
public:
    bool HasMd5Key() const { return _md5key.has_value(); }

    // In place. Without a key it says so in the log and changes nothing.
    void EorBytes(std::span<char> datas) const;

    // For these an empty key stands for the build's fallback word.
    void EorBytesByKey(std::span<char> datas, std::string_view key) const;
    std::string StrToBase64(std::string str, std::string_view key) const;
    std::string StrFromBase64(std::string_view str, std::string_view key) const;

protected:
    std::optional<std::string> _md5key;
};

} // namespace vandrel
