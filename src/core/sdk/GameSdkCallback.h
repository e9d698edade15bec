// Receives the publisher SDK's messages, on the object "MirboSdkCallback", and raises them as events.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class SdkMessage;

class GameSdkCallback : public Component {
public:
    enum Action { INIT = 1, LOGIN, LOGOUT, PAY, EXIT, PUSH, COMPAT_CALLBACK, BACK, UUID = 16 };
    enum ExitType { EXIT_TYPE_GAME = 1, EXIT_TYPE_CHANNEL };
    static constexpr int CODE_SUCC = 0;

    using FailureEvent = Event<int /*code*/, std::string /*message*/>;

    static void Describe(TypeBuilder<GameSdkCallback>& type);

    // A malformed message is logged as an error and raises nothing.
    void Dispatch(const std::string& data);

    Event<> InitSuccEvent;
    FailureEvent InitFailureEvent;
    Event<std::string /*unionId*/, std::string /*token*/, std::string /*account*/> LoginSuccEvent;
    FailureEvent LoginFailureEvent;
    Event<> LogoutEvent;
    Event<> PaySuccEvent;
    FailureEvent PayFailureEvent;
    Event<> GameExitEvent;
    Event<> ChannelExitEvent;
    Event<std::string> GetPushTokenEvent;
    Event<std::string> CompatCallbackEvent;
    Event<> BackKeyEvent;
    Event<std::string> GetUUIDEvent;

private:
    void RaiseSuccess(int action, const SdkMessage& message);
    void RaiseFailure(int action, const SdkMessage& message);
    void RaiseLogin(const SdkMessage& message);
    void RaiseExit(const SdkMessage& message);
};

} // namespace vandrel
