// What a skeleton is playing: numbered tracks, each with an animation and a queue. A higher track lies over the lower.
#pragma once

#include "engine/skeleton/SkeletonPose.h"

namespace vandrel {

// One animation's turn on a track.
struct TrackEntry : RefCounted {
    static void Describe(TypeBuilder<TrackEntry>& type);

    std::string animationName; // empty for the empty animation
    bool loop = false;
    float mixDuration = 0; // of the fade from the entry before

private:
    friend class SkeletonState;

    // Answers whether it has reached its end, or the end of a loop.
    bool Advance(float seconds);
    float Duration() const { return animation ? std::max(animation->duration, 0.f) : 0; }

    const SkeletonData::Animation* animation = nullptr;
    double time = 0;
    float delay = 0;
    bool hasEnded = false;
};

class SkeletonState : public RefCounted {
public:
    static void Describe(TypeBuilder<SkeletonState>& type);

    explicit SkeletonState(const Ref<SkeletonData>& data);

    const Ref<SkeletonData>& Data() const { return data; }
    Ref<TrackEntry> Current(int track) const;

    // Takes the place of the track's entry and of its queue. An unknown name is thrown and changes nothing.
    Ref<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);

    // Starts `delay` seconds after the entry before it has come to its next end; at once on an empty track.
    Ref<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);

    // Fades the track out.
    void SetEmptyAnimation(int track, float mixDuration);

    // Listeners hear of completions afterwards, and may change the tracks or destroy the skeleton.
    void Advance(float seconds);
    void Pose(SkeletonPose& pose);

    Event<Ref<TrackEntry>> completed;

private:
    struct Track {
        Ref<TrackEntry> current, previous;
        std::vector<Ref<TrackEntry>> queue;
        double nextStart = 0; // in the current entry's time
    };

    Track& TrackAt(int index);
    Ref<TrackEntry> MakeEntry(const std::string& name, bool loop) const;
    static void Begin(Track& track, Ref<TrackEntry> entry);
    static void ScheduleNext(Track& track);
    void Apply(const TrackEntry& entry, SkeletonPose& pose) const;

    Ref<SkeletonData> data;
    std::vector<Track> tracks;
    std::vector<Ref<TrackEntry>> justCompleted;
    SkeletonPose incoming;
};

} // namespace vandrel
