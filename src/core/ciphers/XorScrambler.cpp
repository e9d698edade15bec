#include "core/ciphers/XorScrambler.h"

#include "core/settings/BuildSettings.h"
#include "engine/base/Log.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Scramble.h"

namespace vandrel {

void XorScrambler::EorBytes(std::span<char> datas) const
{
    if (_md5key)
        Scramble(datas, *_md5key);
    else if (!datas.empty())
        Log::Info("EorBytes not found key!!!");
}

void XorScrambler::EorBytesByKey(std::span<char> datas, std::string_view key) const
{
    Scramble(datas, key.empty() ? BuildSettings::Get("ScramblerFallbackKey") : std::string(key));
}

std::string XorScrambler::StrToBase64(std::string str, std::string_view key) const
{
    EorBytesByKey(str, key);
    return ToBase64(str);
}

std::string XorScrambler::StrFromBase64(std::string_view str, std::string_view key) const
{
    std::string bytes = FromBase64(str);
    EorBytesByKey(bytes, key);
    return bytes;
}

} // namespace vandrel
