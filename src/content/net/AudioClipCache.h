// The downloaded clips by address, each with a count of the plays that are using it.
#pragma once

#include "engine/audio/AudioClip.h"

namespace vandrel {

struct AudioClipData {
    Ref<AudioClip> Clip;
    int RefCount = 0;
};

// One count on a cached clip, given back exactly once however the play ends.
class ClipUse {
public:
    explicit ClipUse(std::shared_ptr<AudioClipData> entry) : data(std::move(entry)) { ++data->RefCount; }
    ClipUse(ClipUse&&) = default;
    ~ClipUse() { GiveBack(); }

    const Ref<AudioClip>& Clip() const { return data->Clip; }

    void GiveBack()
    {
        if (const auto held = std::move(data))
            --held->RefCount;
    }

private:
    std::shared_ptr<AudioClipData> data;
};

class AudioClipCache {
public:
    static std::shared_ptr<AudioClipData> Find(const std::string& url);
    static std::shared_ptr<AudioClipData> Add(const std::string& url, Ref<AudioClip> clip);

    // With more than twenty clips, destroys all that are not in use.
    static void Trim();
};

} // namespace vandrel
