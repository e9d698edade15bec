#include "core/keys/AndroidNativeKeyProvider.h"
#include "core/keys/BuildWatermark.h"
#include "core/keys/RuntimeKeyContext.h"
#include "core/keys/RuntimeKeyProvider.h"
#include "core/keys/profile/KeyProfileCodec.h"
#include "engine/base/Bytes.h"
#include "engine/base/Files.h"
#include "engine/platform/NativeLibrary.h"
#include "support/EngineTest.h"
#include "support/Mutations.h"
#include "support/PackedContent.h"

namespace vandrel::test {
namespace {

using Keys = EngineTest;
using testing::HasSubstr;

std::string Profile(KeyProfileType type, std::string_view key)
{
    return KeyProfileCodec::CreateProfileForTest(type, key, 2, 3);
}

// Edits a profile and gives it the checksum that goes with the edit.
std::string Edited(std::string profile, const std::function<void(std::string&)>& edit)
{
    profile.erase(profile.size() - KeyProfileCodec::ChecksumSize);
    edit(profile);
    ByteWriter checksum;
    checksum.Write<uint32_t>(KeyProfileCodec::ComputeChecksum(profile, 0, profile.size()));
    return profile + checksum.Written();
}

TEST_F(Keys, TheLibrariesGiveBackTheKeysOfTheBuildSettings)
{
    using enum RuntimeKeyProfile;
    for (const auto& [profile, name] :
         {std::pair{Caskel, "Caskel"}, {ApiAes, "ApiAes"}, {Config, "Config"}, {BuildWatermark, "BuildWatermark"}})
        EXPECT_THAT(ReadFile(BuildSettingsFile()),
                    HasSubstr(fmt::format(R"("{}": "{}")", name, RuntimeKeyProvider::GetKeyString(profile))));
    EXPECT_THAT(BuildWatermark::GetFingerprint(), testing::StartsWith("F3_Lpn "));
    EXPECT_EQ(BuildWatermark::Decode(std::string(33, 'x'), "key"), "");
}

TEST_F(Keys, FailuresCarryTheirCodes)
{
    const auto derive = [](KeyProfileType type) { return [=] { AndroidNativeKeyProvider::DeriveKey(type); }; };
    EXPECT_THAT([] { RuntimeKeyProvider::GetKeyBytes(RuntimeKeyProfile{6}); },
                FailsWith("RUNTIME_KEY_PROFILE_UNKNOWN"));
    EXPECT_THAT(derive(KeyProfileType{0}), FailsWith("KEY_PROFILE_MISSING"));
    EXPECT_THAT(derive(KeyProfileType::LuaBundle), FailsWith("KEY_PROFILE_MISSING"));
    EXPECT_THAT([] { FindNativeEntry("qv7", "nothing"); }, FailsWith("no entry point nothing"));
    EXPECT_THAT([] { FindNativeEntry("absent", "p2c7e"); }, FailsWith("libabsent.so"));

    const std::string longest(AndroidNativeKeyProvider::MaxKeyBytes, 'k');
    EXPECT_EQ(AndroidNativeKeyProvider::DeriveKeyByNative(Profile(KeyProfileType::Caskel, longest)), longest);
    for (const std::string& profile : {Profile(KeyProfileType::Caskel, longest + "k"), std::string()})
        EXPECT_THAT([&] { AndroidNativeKeyProvider::DeriveKeyByNative(profile); },
                    FailsWith("NATIVE_KEY_DERIVE_FAILED"));
    EXPECT_THAT([] { AndroidNativeKeyProvider::Copy("key", 4); }, FailsWith("cannot copy 4 of 3 bytes"));
}

TEST_F(Keys, TheMixedKeyNeedsItsContext)
{
    const auto mixed = [] { return RuntimeKeyProvider::GetKeyBytes(RuntimeKeyProfile::DomainBackendMixed); };
    RuntimeKeyContext::SetInitDomain("domain");
    EXPECT_THAT(mixed, FailsWith("RUNTIME_KEY_CONTEXT_NOT_READY"));
    RuntimeKeyContext::SetBackendKey("key");
    RuntimeKeyContext::SetBackendKey("");
    EXPECT_EQ(mixed(), "domainkey" + RuntimeKeyProvider::GetLocalCaskelKeyBytes());
    EXPECT_EQ(mixed().size(), 9 + 17);
}

TEST(KeyProfile, RefusesWhateverIsNotExactlyAProfile)
{
    constexpr size_t kVersion = 4, kBodyLength = 8;
    const std::string good = Profile(KeyProfileType::Config, "a secret key");
    EXPECT_THAT(good, testing::Not(HasSubstr("secret")));
    EXPECT_EQ(KeyProfileCodec::Parse(good, KeyProfileType::Config).KeyLength, 12);

    const std::string nextVersion = Edited(good, [](std::string& bytes) { bytes[kVersion] = 2; });
    EXPECT_THAT([&] { KeyProfileCodec::Parse(nextVersion, KeyProfileType::ApiAes); },
                FailsWith("KEY_PROFILE_TYPE_MISMATCH"));

    std::vector<std::string> invalid = Mutations(good);
    invalid.push_back(nextVersion);
    invalid.push_back(Edited(good, [](std::string& bytes) { bytes[0] ^= 1; }));
    invalid.push_back(Edited(good, [](std::string& bytes) { bytes += 'x', ++bytes[kBodyLength]; }));
    invalid.push_back(Edited(good, [](std::string& bytes) { bytes.pop_back(), --bytes[kBodyLength]; }));
    for (const std::string& bytes : invalid)
        ASSERT_THAT([&] { KeyProfileCodec::Parse(bytes, KeyProfileType::Config); }, FailsWith("KEY_PROFILE_INVALID"));
}

} // namespace
} // namespace vandrel::test
