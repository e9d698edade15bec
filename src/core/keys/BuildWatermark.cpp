#include "core/keys/BuildWatermark.h"

#include "core/keys/AndroidNativeKeyProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"

namespace vandrel {

void BuildWatermark::Touch()
{
    if (_enc)
        return;
    const Ref<TextAsset> block = Resources::Load<TextAsset>(KeyProfileNames::FingerprintResourcePath);
    _enc = block ? block->Bytes() : "";
}

std::string BuildWatermark::GetFingerprint()
{
    Touch();
    if (!_fp)
        _fp = Decode(*_enc, AndroidNativeKeyProvider::DeriveKey(KeyProfileType::BuildWatermark));
    return *_fp;
}

std::string BuildWatermark::Decode(std::string_view enc, std::string_view pad)
{
    if (enc.size() <= IvByteLength || pad.empty())
        return "";
    try {
        return Cipher::Aes256Cbc(Sha256(pad), enc.substr(0, IvByteLength)).Decrypt(enc.substr(IvByteLength));
    } catch (const Error&) {
        return "";
    }
}

} // namespace vandrel
