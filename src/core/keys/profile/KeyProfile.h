// The vocabulary of key profiles: the small resources from which the native libraries derive the run-time keys.
#pragma once

#include "engine/base/Error.h"

#include <cstdint>

namespace vandrel {

enum class KeyProfileType { Caskel = 1, LuaBundle = 2, ApiAes = 3, Config = 4, BuildWatermark = 5 };

// Where the profiles lie among the built-in resources.
struct KeyProfileNames {
    static constexpr const char* CaskelResourcePath = "System/res_patch_group";
    static constexpr const char* LuaBundleResourcePath = "System/lua_patch_group";
    static constexpr const char* ApiAesResourcePath = "System/apiaes_patch_group";
    static constexpr const char* ConfigResourcePath = "System/config_patch_group";
    static constexpr const char* BuildWatermarkResourcePath = "System/wm_patch_group";
    static constexpr const char* FingerprintResourcePath = "System/wm_block";

    static constexpr const char* CaskelFileName = "res_patch_group.bytes";
    static constexpr const char* LuaBundleFileName = "lua_patch_group.bytes";
    static constexpr const char* ApiAesFileName = "apiaes_patch_group.bytes";
    static constexpr const char* ConfigFileName = "config_patch_group.bytes";
    static constexpr const char* BuildWatermarkFileName = "wm_patch_group.bytes";
    static constexpr const char* FingerprintFileName = "wm_block.bytes";
};

struct KeyProfileData {
    KeyProfileType ProfileType{};
    int AlgorithmVersion = 0;
    int NativeVariant = 0;
    uint16_t Flags = 0;
    int KeyLength = 0;
    std::string KeyBlob; // still masked
    std::string Part0;
    std::string Part1;
    std::string Part2;
};

// Its message is its upper-case code.
class KeyProfileException : public Error {
public:
    explicit KeyProfileException(const std::string& errorCode) : Error(errorCode) {}

    std::string ErrorCode() const { return what(); }
};

} // namespace vandrel
