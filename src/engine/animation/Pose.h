// The members that clips drive below one object. Clips are mixed into it layer by layer, and then it is written out.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

#include <deque>
#include <map>

namespace vandrel {

class Pose {
public:
    // Adds to the present layer, whose weights should come to at most 1. The first time, the clip's tracks are looked
    // up below `root`; one that leads nowhere is reported and from then on passed over.
    void Mix(Transform& root, const Ref<AnimationClip>& clip, float time, float weight);

    // Lays what was mixed over the layers before it.
    void EndLayer(float weight);

    // With `restoresIdle`, what the last pose drove and this one does not goes back to how it was first found.
    void Write(bool restoresIdle);

private:
    // One number or sprite that tracks can drive.
    struct Channel {
        const Member* part = nullptr; // of a vector or a colour
        float rest = 0, value = 0;
        float layerSum = 0, layerWeight = 0;
        Ref<Sprite> frame;
        bool isDriven = false, wasDriven = false;
    };

    // A member is written once, with all of its channels.
    struct Target {
        Ref<RefCounted> object;
        const Member* member = nullptr;
        Value rest;
        std::deque<Channel> channels;
    };

    const std::vector<Channel*>& ChannelsOf(Transform& root, const Ref<AnimationClip>& clip);
    Channel& Bind(Transform& root, const AnimationTrack& track);
    Target& TargetFor(RefCounted& object, const Member& member);
    static Channel& ChannelFor(Target& target, const Member* part);
    static void Write(Target& target, bool restoresIdle);

    std::deque<Target> targets;
    std::map<Ref<AnimationClip>, std::vector<Channel*>> channelsByClip; // one for each track, or null
};

} // namespace vandrel
