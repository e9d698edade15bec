// Sound by name and play identifier, for hosts that play it themselves. On this platform nothing is played.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class WebAudioManager : public Component {
public:
    static void Describe(TypeBuilder<WebAudioManager>& type);

    // Logs the call and returns a new identifier.
    std::string Play(const std::string& soundName, bool loop, float volume);

    void Stop(const std::string& /*audioId*/) {}
    void SetVolume(float /*volume*/, const std::string& /*audioId*/) {}
    void SetLoop(bool /*loop*/, const std::string& /*audioId*/) {}
    void ResumeAudio() {}
    void CleanAudio() {}
};

} // namespace vandrel
