// An asset that says how described members change over time, and which methods are called along the way.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"

namespace vandrel {

// Drives a number, a flag or one part of a vector or a colour by its curve, or a sprite by a row of frames.
struct AnimationTrack : AnimationCurve {
    static void Describe(TypeBuilder<AnimationTrack>& type);

    float Duration() const;
    const Ref<Sprite>& FrameAt(float time) const;

    std::string path;   // of the object, from the one that plays the clip
    std::string member; // "Transform.localPosition.y"
    std::vector<Ref<Sprite>> frames;
    float frameRate = 12;
};

struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float time = 0;
    std::string method;
    Value argument;
};

class AnimationClip : public Object {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    // As the file gives it, or else up to the last key, frame or event.
    float Length() const;

    const std::vector<AnimationTrack>& Tracks() const { return tracks; }

    // Appends the events that playing from `from` to `to` passes, in order. One at `from` itself counts only when the
    // clip has just been started there. Playing backwards passes none.
    void CollectEvents(double from, double to, WrapMode mode, bool isStart, std::vector<AnimationEvent>& passed) const;

    WrapMode wrapMode = WrapMode::Default;

private:
    void SetEvents(std::vector<AnimationEvent> newEvents);

    std::optional<float> length;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

} // namespace vandrel
