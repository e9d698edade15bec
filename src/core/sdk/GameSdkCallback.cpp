#include "core/sdk/GameSdkCallback.h"

#include "core/sdk/SdkRecords.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void GameSdkCallback::Describe(TypeBuilder<GameSdkCallback>& type)
{
    type.ForMessages()
        .Method("onMirboMessageCallback", &GameSdkCallback::Dispatch)
        .Method("onRededeMessageCallback", &GameSdkCallback::Dispatch);
}

void GameSdkCallback::Dispatch(const std::string& data)
{
    try {
        const SdkMessage message(data);
        const auto header = message.Read<CallbackMsgVo>();
        if (header.result_code == CODE_SUCC)
            RaiseSuccess(header.action_code, message);
        else
            RaiseFailure(header.action_code, message);
    } catch (const std::exception& fault) {
        Log::Error("A message of the SDK was dropped: {}", fault.what());
    }
}

void GameSdkCallback::RaiseSuccess(int action, const SdkMessage& message)
{
    switch (action) {
    case INIT: return InitSuccEvent();
    case LOGIN: return RaiseLogin(message);
    case LOGOUT: return LogoutEvent();
    case PAY: return PaySuccEvent();
    case EXIT: return RaiseExit(message);
    case PUSH: return GetPushTokenEvent(message.Read<PushToken>().push_token);
    case COMPAT_CALLBACK: return CompatCallbackEvent(message.Read<CompatCallbackVo>().campat_callback_key);
    case BACK: return BackKeyEvent();
    case UUID: return GetUUIDEvent(message.Read<UUID_RES>().uuid);
    }
}

void GameSdkCallback::RaiseFailure(int action, const SdkMessage& message)
{
    const auto raise = [&](const FailureEvent& event) {
        const auto error = message.Read<ErrorMsgVo>();
        event(error.error_code, error.error_msg);
    };
    switch (action) {
    case INIT: return raise(InitFailureEvent);
    case LOGIN: return raise(LoginFailureEvent);
    case PAY: return raise(PayFailureEvent);
    }
}

void GameSdkCallback::RaiseLogin(const SdkMessage& message)
{
    const auto user = message.Read<LoginUserInfoVo>();
    LoginSuccEvent(user.union_id, user.token, user.account);
    Log::Info("uid = {}, account = {}", user.union_id, user.account);
}

void GameSdkCallback::RaiseExit(const SdkMessage& message)
{
    switch (message.Read<ExitMsgVo>().exit_type) {
    case EXIT_TYPE_GAME: return GameExitEvent();
    case EXIT_TYPE_CHANNEL: return ChannelExitEvent();
    }
}

} // namespace vandrel
