#include "core/keys/AndroidNativeKeyProvider.h"

#include "core/keys/profile/KeyProfileCodec.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/NativeLibrary.h"

namespace vandrel {
namespace {

using In = const char*;
using Out = char*;

constinit NativeFunction<void()> PreloadStageA("qv7", "p2c7e");
constinit NativeFunction<void()> PreloadStageB("m3x", "t8a4c");
constinit NativeFunction<void()> PreloadStageC("z8p", "n5b2f");
constinit NativeFunction<int32_t(In, int32_t, Out, int32_t)> KInitMakeToken("qv7", "x9f3a");
constinit NativeFunction<int32_t(In, int32_t, In, int32_t, Out, int32_t)> KRouteMakeToken("m3x", "r6d1b");
constinit NativeFunction<int32_t(In, int32_t, In, int32_t, In, int32_t, Out, int32_t)> KMixMakeKey("z8p", "h4e9d");

int32_t Length(std::string_view bytes)
{
    return static_cast<int32_t>(bytes.size());
}

// Calls a stage with its inputs and a new buffer, and returns what it wrote there.
template <class Stage, class... Inputs>
std::string RunStage(Stage& stage, int32_t capacity, Inputs... inputs)
{
    std::string output(capacity, '\0');
    const int32_t length = stage(inputs..., output.data(), capacity);
    if (length < 1 || length > capacity)
        throw KeyProfileException("NATIVE_KEY_DERIVE_FAILED");
    return AndroidNativeKeyProvider::Copy(output, length);
}

const char* ResourcePathOf(KeyProfileType profileType)
{
    switch (profileType) {
    case KeyProfileType::Caskel: return KeyProfileNames::CaskelResourcePath;
    case KeyProfileType::LuaBundle: return KeyProfileNames::LuaBundleResourcePath;
    case KeyProfileType::ApiAes: return KeyProfileNames::ApiAesResourcePath;
    case KeyProfileType::Config: return KeyProfileNames::ConfigResourcePath;
    case KeyProfileType::BuildWatermark: return KeyProfileNames::BuildWatermarkResourcePath;
    }
    return nullptr;
}

} // namespace

std::string AndroidNativeKeyProvider::DeriveKey(KeyProfileType profileType)
{
    const std::string profileBytes = LoadProfileBytes(profileType);
    KeyProfileCodec::Parse(profileBytes, profileType);
    return DeriveKeyByNative(profileBytes);
}

std::string AndroidNativeKeyProvider::LoadProfileBytes(KeyProfileType profileType)
{
    const char* const path = ResourcePathOf(profileType);
    const Ref<TextAsset> resource = path ? Resources::Load<TextAsset>(path) : nullptr;
    if (!resource || resource->Bytes().empty())
        throw KeyProfileException("KEY_PROFILE_MISSING");
    return resource->Bytes();
}

std::string AndroidNativeKeyProvider::DeriveKeyByNative(std::string_view profileBytes)
{
    PreloadStageA();
    PreloadStageB();
    PreloadStageC();

    const char* const profile = profileBytes.data();
    const int32_t profileLen = Length(profileBytes);
    const std::string tokenA = RunStage(KInitMakeToken, MaxTokenBytes, profile, profileLen);
    const std::string tokenB =
        RunStage(KRouteMakeToken, MaxTokenBytes, profile, profileLen, tokenA.data(), Length(tokenA));
    return RunStage(KMixMakeKey, MaxKeyBytes, profile, profileLen, tokenA.data(), Length(tokenA), tokenB.data(),
                    Length(tokenB));
}

std::string AndroidNativeKeyProvider::Copy(std::string_view bytes, int length)
{
    if (length < 0 || length > std::ssize(bytes))
        throw Error("cannot copy {} of {} bytes", length, bytes.size());
    return std::string(bytes.substr(0, length));
}

std::string AndroidNativeKeyProvider::SimpleHash(std::string_view bytes, int length)
{
    if (length <= 0 || length > std::ssize(bytes))
        return "INVALID";
    return fmt::format("{:08X}", KeyProfileCodec::ComputeChecksum(bytes, 0, length));
}

} // namespace vandrel
