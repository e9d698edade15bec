// Plays the UI's sounds, one at a time, on a source that it puts on the object "UICamera".
#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace vandrel {

class UISoundMgr {
public:
    // Returns the shared source, which is empty until something has played.
    static Ref<AudioSource> PlaySound(const Ref<AudioClip>& clip, float volume = 1);

private:
    static bool PassesDebounce(const Ref<AudioClip>& clip);
    static bool FindSource();

    static inline Ref<AudioSource> mAudioSource;
    static inline Ref<AudioListener> _listener;
    static inline Ref<AudioClip> mLastClip;
    static inline double _lastTimestamp = 0;
};

} // namespace vandrel
