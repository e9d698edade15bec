/*
 * Turns the keys of the build settings into what the pack tool ships: key profiles, a fingerprint
 * block and an encrypted configuration. The constructor checks the length of each key, so the
 * later methods can rely on it. Seal does the encryption for both the fingerprint block and the
 * configuration, and needs a key of 32 bytes.
 */
#include "tools/pack/BuildKeys.h"

#include "core/keys/profile/KeyProfileCodec.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/reflect/Json.h"
#include "tools/pack/Blame.h"

#include <nlohmann/json.hpp>

namespace vandrel::pack {
namespace {

constexpr size_t kAesKeySize = 32;
constexpr size_t kIvSize = 16;
constexpr size_t kLongestKey = 128;      // what the key libraries can hand back
constexpr size_t kFingerprintSize = 111; // with the IV and the padding, a block of 128 bytes

std::string KeyNamed(const Json& settings, const char* name, size_t least, size_t most)
{
    // A missing key, or one that is not a text, becomes an empty text here. Each caller asks for
    // at least one byte, so it then fails the length check with the same message as a key of the
    // wrong size.
    const Json key = settings.value("keys", Json::object()).value(name, Json());
    const std::string text = key.is_string() ? key.get<std::string>() : "";
    if (text.size() < least || text.size() > most)
        throw Error("keys.{} must be a text of {} bytes", name,
                    least == most ? std::to_string(most) : fmt::format("{} to {}", least, most));
    return text;
}

// The transport form, IV and then ciphertext. The IV follows from the key and the text, so that packing twice gives
// the same bytes; it shows no more than whether two texts are equal.
std::string Seal(const std::string& text, const std::string& key)
{
    const std::string iv = Sha256(key + Sha256(text)).substr(0, kIvSize);
    return iv + Cipher::Aes256Cbc(key, iv).Encrypt(text);
}

} // namespace

BuildKeys::BuildKeys(const fs::path& settingsFile)
{
    const std::string text = ReadFile(settingsFile);
    Blame(settingsFile, [&] {
        const Json settings = ParseJson(text);
        caskel = KeyNamed(settings, "Caskel", 1, kLongestKey);
        apiAes = KeyNamed(settings, "ApiAes", kAesKeySize, kAesKeySize);
        config = KeyNamed(settings, "Config", kAesKeySize, kAesKeySize);
        buildWatermark = KeyNamed(settings, "BuildWatermark", 1, kLongestKey);
    });
}

std::map<std::string, std::string> BuildKeys::Resources(const PackDescription& description,
                                                        std::string_view version) const
{
    std::map<std::string, std::string> files;
    const auto add = [&](const char* fileName, std::string bytes) {
        files[fmt::format("System/{}", fileName)] = std::move(bytes);
    };
    const auto addProfile = [&](const char* fileName, KeyProfileType type, const std::string& key) {
        add(fileName, KeyProfileCodec::CreateProfile(type, key, /* algorithmVersion */ 1, /* nativeVariant */ 1, 0));
    };
    addProfile(KeyProfileNames::CaskelFileName, KeyProfileType::Caskel, caskel);
    addProfile(KeyProfileNames::ApiAesFileName, KeyProfileType::ApiAes, apiAes);
    addProfile(KeyProfileNames::ConfigFileName, KeyProfileType::Config, config);
    addProfile(KeyProfileNames::BuildWatermarkFileName, KeyProfileType::BuildWatermark, buildWatermark);
    add(KeyProfileNames::FingerprintFileName, FingerprintBlock(fmt::format("{} {}", description.package, version)));
    return files;
}

std::string BuildKeys::FingerprintBlock(const std::string& build) const
{
    // The digest has 64 characters, so two of them fill the 111 that are kept, however short the
    // build text is. A build text of 20 characters and the space leave room for 90: the first
    // digest and 26 characters of the second. Hashing the watermark key turns whatever length it
    // has into the 32 bytes that AES-256 needs.
    const std::string digest = ToHex(Sha256(build));
    return Seal(fmt::format("{} {}{}", build, digest, digest).substr(0, kFingerprintSize), Sha256(buildWatermark));
}

std::string BuildKeys::EncryptConfig(const std::string& text, PackDescription::ConfigEncryption encryption) const
{
    Json json = ParseJson(text);
    if (!json.is_object())
        throw Error("the configuration is not a JSON object");

    using enum PackDescription::ConfigEncryption;
    for (const char* name : {"InitDomain", "CDNUrl", "InitIP", "InitAuditDomain"}) {
        const auto address = json.find(name);
        if (encryption == addresses && address != json.end() && address->is_string()) {
            // An empty address stays empty, and one that already starts with "enc:" is left alone,
            // so that it is not encrypted twice.
            if (const std::string plain = *address; !plain.empty() && !plain.starts_with("enc:"))
                *address = "enc:" + ToBase64(Seal(plain, config));
        }
    }
    // The text is printed from the parsed JSON in each mode, so the layout of the input is not
    // kept. With "whole", the loop above leaves the addresses plain, and the seal covers them with
    // the rest.
    const std::string printed = PrintJson(json, 2) + "\n";
    return encryption == whole ? "cfg:" + ToBase64(Seal(printed, config)) : printed;
}

} // namespace vandrel::pack
