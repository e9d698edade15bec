// The scripts' video player. This client plays no video: the calls are taken, and no callback is ever called.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class PlayVideo : public Component {
public:
    static void Describe(TypeBuilder<PlayVideo>& type);

    void Play(const std::string& /*url*/, const ScriptFunction& /*playCall*/, const ScriptFunction& /*endCall*/,
              const ScriptFunction& /*waitingCall*/, const ScriptFunction& /*errorCall*/)
    {
    }

    void StopVideo() {}
};

} // namespace vandrel
