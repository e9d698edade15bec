// Receives the assist library's messages, on the object "MirboAssistSdkCallback", and raises them as events.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class GameAssistSdkCallback : public Component {
public:
    enum Action { GET_SOFT_KEYBOARD_HEIGHT = 1, GET_SIGNAL_STRENGTH };
    static constexpr int CODE_SUCC = 0;

    using GetSignalStrengthHandler = Event<int>::Handler;

    static void Describe(TypeBuilder<GameAssistSdkCallback>& type);

    // A malformed message is logged as an error and raises nothing.
    void onAssistSdkMessageCallback(const std::string& data);

    Event<int> GetKeyBoardHeightEvent;
    Event<int> GetSignalStrengthEvent;
};

} // namespace vandrel
