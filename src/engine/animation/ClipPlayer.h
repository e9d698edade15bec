// The base of the components that play clips. They advance after the routines and before OnLateUpdate.
#pragma once

#include "engine/animation/Pose.h"

namespace vandrel {

class ClipPlayer : public Component {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);
    static void AdvanceAll();

    // Goes on while the game's time is slowed or stopped.
    bool usesUnscaledTime = false;

protected:
    // Where the playing of one clip stands.
    struct Playhead {
        double time = 0;
        bool isFresh = true; // not advanced since it was put here
    };

    virtual void Advance(float seconds) = 0;

    // Moves the playhead, notes the events that it passes and mixes the clip into the pose.
    void Run(const Ref<AnimationClip>& clip, Playhead& head, float seconds, WrapMode mode, float weight);

    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    Pose pose;

private:
    void Step();
    void Raise(const AnimationEvent& event) const;

    std::vector<AnimationEvent> dueEvents;
};

} // namespace vandrel
