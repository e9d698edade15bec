#include "core/ciphers/EorEncrypt.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/crypto/Digest.h"

namespace vandrel::ConfuseMD5 {

EorEncrypt& EorEncrypt::Instance()
{
    return Immortal<EorEncrypt>();
}

void EorEncrypt::InitMd5Key(const std::string& keybody)
{
    _md5key = Md5Hex(keyhead + keybody);
    Log::Info("InitMd5Key md5 key success");
}

} // namespace vandrel::ConfuseMD5
