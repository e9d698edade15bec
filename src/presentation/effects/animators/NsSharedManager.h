// Sits on the effects' shared root and keeps the audio sources that they share.
#pragma once

#include "engine/audio/AudioSource.h"

namespace vandrel {

class NsSharedManager : public Component {
public:
    // Empty once the application is quitting.
    static Ref<NsSharedManager> Instance();

    // The source with just these settings, which is added, silent, when there is none yet.
    Ref<AudioSource> GetSharedAudioSource(const Ref<AudioClip>& clip, int priority, bool loop, float volume,
                                          float pitch);

private:
    // The mixer plays every source, so a priority only tells them apart.
    struct SharedSource {
        Ref<AudioSource> source;
        int priority;
    };

    std::map<Ref<AudioClip>, std::vector<SharedSource>> sourcesByClip;
};

} // namespace vandrel
