// The assist library as the scripts see it: the last signal strength, and permissions.
#pragma once

#include "core/sdk/Facade.h"
#include "core/sdk/GameAssistSdkCallback.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class PlatformManager : public Facade<PlatformManager> {
public:
    static constexpr const char* kObjectName = "PlatformManager";
    static constexpr int kSignalUntilReported = 21;

    static void Describe(TypeBuilder<PlatformManager>& type);

    void Init(GameAssistSdkCallback& sdkCallback);
    Ref<GameAssistSdkCallback> GetSdkCallbackHandle() const;

    bool IsLackPermission(const std::string& permission);
    void RequestPermission(const std::string& permission);

    int currentSignal = kSignalUntilReported;
    ScriptFunction luaOnSignalStrengthHandle;

private:
    void OnSignalStrengthCallback(int signal);

    Ref<GameAssistSdkCallback> m_sdkCallbackHandle;
};

} // namespace vandrel
