/*
 * Turns scrambled bundle bytes, read from a file or handed over in memory, into a loaded
 * AssetBundle. Both loading methods end in Open, which runs XorBytes over the whole buffer in
 * place and lets the engine load the result. An exception, an empty input or a refused bundle ends
 * there as a log line and an empty result, so callers test the result instead of catching.
 * DecryptBundleBytes is a separate route that uses AES and does not pass through Open.
 */
#include "content/package/decryption/CustomAppDecryptServices.h"

#include "core/ciphers/AesCryptoUtil.h"
#include "core/keys/RuntimeKeyProvider.h"
#include "core/settings/GameSetting.h"
#include "engine/crypto/Scramble.h"

namespace vandrel {
namespace {

// Key bytes that are zero-filled when they go out of scope.
struct Secret {
    std::string bytes;

    // Runs on an exception as well as on a normal return, so a step that throws halfway still
    // leaves the earlier keys wiped.
    ~Secret() { CustomAppDecryptServices::ClearBytes(bytes); }
};

} // namespace

DecryptResult CustomAppDecryptServices::LoadAssetBundle(const DecryptFileInfo& fileInfo)
{
    const std::string& path = fileInfo.FileLoadPath;
    try {
        std::string bytes = ReadFile(path);
        // Taken before the bytes are moved into Open, because the failure message below still
        // reports the length.
        const size_t size = bytes.size();
        if (size == 0)
            Log::Error("CustomAppDecryptServices.LoadAssetBundle failed, empty file bytes. path:{}", path);
        else if (const Ref<AssetBundle> bundle = Open(std::move(bytes)))
            return {bundle};
        else
            Log::Error("CustomAppDecryptServices.LoadAssetBundle failed, invalid AssetBundle after decrypt. path:{0} "
                       "bytesLen:{1} keyHash:{2}",
                       path, size, GetCaskelKeyHash());
    } catch (const std::exception& failure) {
        Log::Error("CustomAppDecryptServices.LoadAssetBundle exception. path:{0} error:{1}", path, failure.what());
    }
    return {};
}

Ref<AssetBundle> CustomAppDecryptServices::LoadEncryptBytesBundle(const std::string& bundleName,
                                                                  std::string encryptBytes)
{
    const size_t size = encryptBytes.size();
    try {
        if (size == 0)
            Log::Error("LoadEncryptBytesBundle failed, empty bytes. bundleName:{0}", bundleName);
        else if (const Ref<AssetBundle> bundle = Open(std::move(encryptBytes)))
            return bundle;
        else
            Log::Error("LoadEncryptBytesBundle failed, invalid AssetBundle after decrypt. bundleName:{0} bytesLen:{1} "
                       "keyHash:{2}",
                       bundleName, size, GetCaskelKeyHash());
    } catch (const std::exception& failure) {
        Log::Error("LoadEncryptBytesBundle exception. bundleName:{0} bytesLen:{1} error:{2}", bundleName, size,
                   failure.what());
    }
    return nullptr;
}

Ref<AssetBundle> CustomAppDecryptServices::Open(std::string bytes) const
{
    XorBytes(bytes, 0, bytes.size(), 0);
    return AssetBundle::LoadFromMemory(std::move(bytes));
}

std::string& CustomAppDecryptServices::XorBytes(std::string& datas, size_t dataByteStart, size_t dataByteLen,
                                                size_t keyStart) const
{
    if (datas.empty())
        return datas;
    const Secret key{GetCaskelKeyBytes()};
    // The length acts as an end index into the buffer. With 10 bytes, a start of 4 and a length of
    // 6, only bytes 4 and 5 change. Both values are clamped, so a start at or past the end gives
    // an empty span instead of an invalid one.
    const std::span<char> upToEnd = std::span(datas).first(std::min(dataByteLen, datas.size()));
    Scramble(upToEnd.subspan(std::min(dataByteStart, upToEnd.size())), key.bytes, keyStart);
    return datas;
}

std::string CustomAppDecryptServices::GetCaskelKeyHash()
{
    try {
        return SimpleHash(GetCaskelKeyBytes());
    } catch (const std::exception& failure) {
        // The loaders call this while they build an error message. Returning a marker keeps a key
        // failure from replacing the error they are about to log.
        Log::Error("GetCaskelKeyHash failed:{}", failure.what());
        return "KEY_ERROR";
    }
}

std::string CustomAppDecryptServices::SimpleHash(std::string_view bytes)
{
    constexpr uint32_t kSeed = 0x51ED270B;
    constexpr uint32_t kMultiplier = 0x2C1B3C6D;
    uint32_t state = kSeed;
    // The unsigned type matters: as a signed char, the byte 0x80 would widen to 0xFFFFFF80 and
    // change the upper bits of the state too. Empty input skips the loop and gives the seed,
    // "51ED270B".
    for (const unsigned char byte : bytes) {
        state = (state ^ byte) * kMultiplier;
        state ^= state >> 16;
    }
    return fmt::format("{:08X}", state);
}

std::string CustomAppDecryptServices::GetCaskelKeyBytes()
{
    return RuntimeKeyProvider::GetKeyBytes(RuntimeKeyProfile::Caskel);
}

std::string CustomAppDecryptServices::DecryptBundleBytes(std::string_view fileBytes)
{
    // Each stage feeds the next: asset key, extended material, AES key. Every stage has its own
    // Secret, so all three are wiped when the method ends.
    const Secret assetKey{GetCaskelKeyBytes()};
    const Secret material{GameSetting::AppendContentKeyExt(assetKey.bytes)};
    const Secret key{AesCryptoUtil::DeriveAes256Key(material.bytes)};
    return AesCryptoUtil::DecryptFromTransportBytes(fileBytes, key.bytes);
}

void CustomAppDecryptServices::ClearBytes(std::string& bytes)
{
    WipeBytes(bytes);
}

} // namespace vandrel
