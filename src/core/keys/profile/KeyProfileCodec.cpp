#include "core/keys/profile/KeyProfileCodec.h"

#include "engine/base/Bytes.h"

namespace vandrel {
namespace {

constexpr uint32_t MagicPlain = 0x524D5231; // "RMR1"
constexpr uint32_t MagicXor = 0x6B1D94E3;
constexpr uint8_t kFormatVersion = 1;
constexpr uint16_t kKeyLengthMask = 0x3C7A;

constexpr uint32_t kFnvOffsetBasis = 2166136261;
constexpr uint32_t kFnvPrime = 16777619;

constexpr size_t kPartSize = 16;
constexpr uint32_t kPartSalts[] = {0x1F3A7C55, 0x72E4190B, 0x4D86B2C7};
constexpr uint32_t kSeedOffset = 0x2A6F31D9;
constexpr uint32_t kGeneratorMultiplier = 1664525;
constexpr uint32_t kGeneratorIncrement = 1013904223;

void Require(bool valid)
{
    if (!valid)
        throw KeyProfileException("KEY_PROFILE_INVALID");
}

uint32_t Fold(uint32_t hash, char byte)
{
    return (hash ^ static_cast<uint8_t>(byte)) * kFnvPrime;
}

uint32_t Identity(const KeyProfileData& profile)
{
    return static_cast<uint32_t>(profile.ProfileType) << 16 | profile.AlgorithmVersion << 8 | profile.NativeVariant;
}

std::string ReadPart(ByteReader& reader)
{
    const std::string_view part = reader.Text();
    Require(!part.empty());
    return std::string(part);
}

void WritePart(ByteWriter& writer, std::string_view part)
{
    writer.Text(part);
}

std::string BuildPart(const KeyProfileData& profile, uint32_t salt)
{
    uint32_t state = (Identity(profile) << 8 ^ profile.KeyLength ^ salt) + kSeedOffset;
    std::string part(kPartSize, '\0');
    for (char& byte : part) {
        state = state * kGeneratorMultiplier + salt + kGeneratorIncrement;
        byte = static_cast<char>(state >> 24);
    }
    return part;
}

KeyProfileData ReadFields(ByteReader reader, KeyProfileType expectedType)
{
    KeyProfileData profile{.ProfileType = expectedType};
    Require(reader.Read<uint32_t>() == (MagicPlain ^ MagicXor));
    const auto formatVersion = reader.Read<uint8_t>();
    if (KeyProfileType{reader.Read<uint8_t>()} != expectedType)
        throw KeyProfileException("KEY_PROFILE_TYPE_MISMATCH");
    profile.Flags = reader.Read<uint16_t>();
    const auto bodyLength = reader.Read<int32_t>();
    profile.AlgorithmVersion = reader.Read<uint8_t>();
    profile.NativeVariant = reader.Read<uint8_t>();
    reader.Read<uint16_t>(); // reserved
    Require(formatVersion == kFormatVersion && bodyLength > 0 && std::cmp_equal(bodyLength, reader.Remaining()));

    profile.KeyLength = reader.Read<uint16_t>() ^ kKeyLengthMask;
    profile.KeyBlob = reader.Bytes(profile.KeyLength);
    profile.Part0 = ReadPart(reader);
    profile.Part1 = ReadPart(reader);
    profile.Part2 = ReadPart(reader);
    Require(profile.KeyLength > 0 && reader.Remaining() == 0);
    return profile;
}

} // namespace

KeyProfileData KeyProfileCodec::Parse(std::string_view profileBytes, KeyProfileType expectedType)
{
    Require(profileBytes.size() >= HeaderSize + ChecksumSize);
    const size_t checked = profileBytes.size() - ChecksumSize;
    Require(ReadUInt32(profileBytes, checked) == ComputeChecksum(profileBytes, 0, checked));
    try {
        return ReadFields(ByteReader(profileBytes.substr(0, checked)), expectedType);
    } catch (const KeyProfileException&) {
        throw;
    } catch (const Error&) {
        throw KeyProfileException("KEY_PROFILE_INVALID");
    }
}

std::string KeyProfileCodec::CreateProfile(KeyProfileType profileType, std::string_view keyBytes, int algorithmVersion,
                                           int nativeVariant, uint16_t flags)
{
    if (keyBytes.empty() || keyBytes.size() > UINT16_MAX)
        throw Error("A key has 1 to {} bytes. (keyBytes)", UINT16_MAX);

    KeyProfileData profile{profileType, algorithmVersion, nativeVariant, flags, static_cast<int>(keyBytes.size())};
    profile.Part0 = BuildPart(profile, kPartSalts[0]);
    profile.Part1 = BuildPart(profile, kPartSalts[1]);
    profile.Part2 = BuildPart(profile, kPartSalts[2]);

    ByteWriter body;
    body.Write<uint16_t>(profile.KeyLength ^ kKeyLengthMask);
    body.Bytes(XorCopy(keyBytes, BuildCompatibleMask(profile)));
    WritePart(body, profile.Part0);
    WritePart(body, profile.Part1);
    WritePart(body, profile.Part2);

    ByteWriter writer;
    writer.Write<uint32_t>(MagicPlain ^ MagicXor);
    writer.Write<uint8_t>(kFormatVersion);
    writer.Write<uint8_t>(static_cast<int>(profileType));
    writer.Write<uint16_t>(flags);
    writer.Write<int32_t>(body.Written().size());
    writer.Write<uint8_t>(algorithmVersion);
    writer.Write<uint8_t>(nativeVariant);
    writer.Write<uint16_t>(0);
    writer.Bytes(body.Written());
    writer.Write<uint32_t>(ComputeChecksum(writer.Written(), 0, writer.Written().size()));
    return writer.Written();
}

std::string KeyProfileCodec::CreateProfileForTest(KeyProfileType profileType, std::string_view keyBytes,
                                                  int algorithmVersion, int nativeVariant)
{
    return CreateProfile(profileType, keyBytes, algorithmVersion, nativeVariant, 0);
}

std::string KeyProfileCodec::BuildCompatibleMask(const KeyProfileData& profile)
{
    const auto at = [](const std::string& part, size_t index) { return part[index % part.size()]; };
    uint32_t hash = kFnvOffsetBasis ^ Identity(profile);
    std::string mask(profile.KeyLength, '\0');
    for (size_t i = 0; i < mask.size(); ++i) {
        hash = Fold(hash, at(profile.Part0, i));
        hash = Fold(hash, at(profile.Part1, i * 3 + 1));
        hash = Fold(hash, at(profile.Part2, i * 5 + 2));
        mask[i] = static_cast<char>(hash >> (i % sizeof hash * 8));
    }
    return mask;
}

std::string KeyProfileCodec::XorCopy(std::string_view data, std::string_view mask)
{
    std::string copy(data);
    for (size_t i = 0; i < copy.size(); ++i)
        copy[i] ^= mask.at(i);
    return copy;
}

uint32_t KeyProfileCodec::ComputeChecksum(std::string_view bytes, size_t offset, size_t length)
{
    uint32_t hash = kFnvOffsetBasis;
    for (const char byte : bytes.substr(offset, length))
        hash = Fold(hash, byte);
    return hash;
}

uint32_t KeyProfileCodec::ReadUInt32(std::string_view bytes, size_t offset)
{
    return ByteReader(bytes.substr(offset)).Read<uint32_t>();
}

} // namespace vandrel
