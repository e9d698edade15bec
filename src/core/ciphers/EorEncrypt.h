// A scrambler of its own, keyed by the hexadecimal MD5 of a prefix and a given text.
#pragma once

#include "core/ciphers/XorScrambler.h"
#include "core/settings/BuildSettings.h"

namespace vandrel::ConfuseMD5 {

class EorEncrypt : public XorScrambler {
public:
    static inline std::string keyhead = BuildSettings::Get("EorKeyHead");

    static EorEncrypt& Instance();

    void InitMd5Key(const std::string& keybody);
};

} // namespace vandrel::ConfuseMD5
