#include "core/sdk/GameAssistSdkCallback.h"

#include "core/sdk/SdkRecords.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void GameAssistSdkCallback::Describe(TypeBuilder<GameAssistSdkCallback>& type)
{
    type.ForMessages().Method("onAssistSdkMessageCallback", &GameAssistSdkCallback::onAssistSdkMessageCallback);
}

void GameAssistSdkCallback::onAssistSdkMessageCallback(const std::string& data)
{
    Log::Info("onAssistSdkMessageCallback:{}", data);
    try {
        const SdkMessage message(data);
        const auto header = message.Read<AssistSdkCallbackMsg>();
        if (header.result_code != CODE_SUCC)
            return;
        switch (header.action_code) {
        case GET_SOFT_KEYBOARD_HEIGHT: return GetKeyBoardHeightEvent(message.Read<KeyBoardHeightMsg>().height);
        case GET_SIGNAL_STRENGTH: return GetSignalStrengthEvent(message.Read<SignalStrengthMsg>().signal_strength);
        }
    } catch (const std::exception& fault) {
        Log::Error("A message of the assist library was dropped: {}", fault.what());
    }
}

} // namespace vandrel
