// The place from which spatial sound is heard. The one enabled last counts; without one, the world's origin does.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vandrel {

class AudioListener : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    // A point of the world as the listener sees it.
    static Vector3 ToListenerSpace(Vector3 point);

    // Of all sound.
    static inline float volume = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vandrel
