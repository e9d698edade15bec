// The hook for the HarmonyOS SDK. On Android it keeps its handlers and does nothing else.
#pragma once

#include "core/sdk/SDKManager.h"

namespace vandrel {

class HarmonyPlatform : public Component {
public:
    static void InitSDK(SDKManager::InitSuccessHandler successHandle, SDKManager::InitFailureHandler failHandle)
    {
        m_sdkInitSucHandle = std::move(successHandle);
        m_sdkInitFailHandle = std::move(failHandle);
    }

    static void Init() {}
    static void InvokeMethod(const std::string& /*json_str*/) {}
    static void OnSdkCallback(const std::string& /*json_str*/) {}
    static void OnExtSdkCallback(const std::string& /*json_str*/) {}

    static inline SDKManager::InitSuccessHandler m_sdkInitSucHandle;
    static inline SDKManager::InitFailureHandler m_sdkInitFailHandle;
    static inline ScriptFunction luaSdkCallback;
};

} // namespace vandrel
