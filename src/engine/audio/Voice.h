// One playing of a sound on the device, from its construction to its end or destruction.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Math.h"

#include <deque>
#include <optional>

namespace vandrel {

class ShiftEffect;

struct VoiceSettings {
    float gain = 1;
    float speed = 1; // below 0, a whole sound plays backwards
    bool loop = false;
    std::optional<Vector3> direction; // as the listener sees it; none for flat sound
    std::shared_ptr<ShiftEffect> shift;
};

class Voice {
public:
    // When the device has no voice left, this one has ended from the start.
    Voice(std::shared_ptr<Sound> sound, const VoiceSettings& settings);
    Voice(const Voice&) = delete;
    ~Voice();

    static void FeedStreams();

    void Apply(const VoiceSettings& settings);
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    bool HasEnded() const;

private:
    int Query(int property) const;
    void ApplyDirection(const std::optional<Vector3>& direction);
    void AttachWhole(bool backwards);
    void Feed();
    Samples ReadStream();

    std::shared_ptr<Sound> sound;
    unsigned source = 0;
    bool paused = false;
    bool loop = false;
    bool backwards = false;
    std::shared_ptr<ShiftEffect> shift;
    std::optional<AudioDecoder> stream;
    std::deque<std::shared_ptr<SoundBuffer>> buffers;
};

} // namespace vandrel
