#include "core/sdk/PlatformManager.h"

#include "core/sdk/GameAssistSdkAgent.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void PlatformManager::Describe(TypeBuilder<PlatformManager>& type)
{
    type.ForScripts()
        .StaticProperty("Instance", &Instance)
        .Field("currentSignal", &PlatformManager::currentSignal)
        .Method("IsLackPermission", &PlatformManager::IsLackPermission)
        .Method("RequestPermission", &PlatformManager::RequestPermission);
}

void PlatformManager::Init(GameAssistSdkCallback& sdkCallback)
{
    Log::Info("PlatformManager Init...");
    m_sdkCallbackHandle = &sdkCallback;
    sdkCallback.GetSignalStrengthEvent.Add(this, [this](int signal) { OnSignalStrengthCallback(signal); });
}

Ref<GameAssistSdkCallback> PlatformManager::GetSdkCallbackHandle() const
{
    Log::Info("PlatformManager GetSdkCallbackHandle...");
    return m_sdkCallbackHandle;
}

bool PlatformManager::IsLackPermission(const std::string& permission)
{
    return GameAssistSdkAgent::GetInstance().isLackPermission(permission);
}

void PlatformManager::RequestPermission(const std::string& permission)
{
    GameAssistSdkAgent::GetInstance().requestPermission(permission);
}

void PlatformManager::OnSignalStrengthCallback(int signal)
{
    Log::Info("OnSignalStrengthCallback: {}", signal);
    currentSignal = signal;
    luaOnSignalStrengthHandle(signal);
}

} // namespace vandrel
