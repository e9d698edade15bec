// Plays the music, without a break from scene to scene, while the stored preference asks for it.
#pragma once

#include "engine/audio/AudioSource.h"

namespace vandrel::cloudjumper {

class MusicController : public Component {
public:
    static void Describe(TypeBuilder<MusicController>& type);

    void CheckMusic() const;

    static inline Ref<MusicController> Instance;

private:
    void OnCreate() override;
    void OnStart() override { CheckMusic(); }

    Ref<AudioSource> source;
};

} // namespace vandrel::cloudjumper
