// A value that moves from here to there over a span of game time, and then reports that it is done.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Object.h"

namespace vandrel {

class Transform;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

class Tween : public RefCounted {
public:
    // Takes the eased share of the way, which some eases carry past 0 and 1.
    using Step = std::function<void(float share)>;

    static void Describe(TypeBuilder<Tween>& type);

    // `begin` runs when the delay is over, so that a tween sets out from wherever its target then is.
    // The tween dies with its target, which may be empty.
    static Ref<Tween> Start(const Ref<Object>& target, float seconds, std::function<Step()> begin);

    static Ref<Tween> Number(float from, float to, float seconds, std::function<void(float)> report);
    static Ref<Tween> Position(Transform& target, Vector3 to, float seconds);
    static Ref<Tween> LocalPosition(Transform& target, Vector3 to, float seconds);
    static Ref<Tween> Scale(Transform& target, Vector3 to, float seconds);

    // Of anything that describes an "alpha" or a "color".
    static Ref<Tween> Alpha(Object& target, float to, float seconds);

    static void KillAll(const Ref<Object>& target, bool complete = false);
    static void AdvanceAll();
    static void DropAll();

    Ref<Tween> SetEase(Ease newEase);
    Ref<Tween> SetDelay(float seconds);
    Ref<Tween> SetTarget(const Ref<Object>& newTarget);
    Ref<Tween> IgnoreTimeScale();
    Ref<Tween> OnComplete(std::function<void()> callback);

    bool IsPlaying() const { return isPlaying && !target.IsDestroyed(); }

    // Completing jumps to the end and calls the completion.
    void Kill(bool complete = false);

private:
    void Advance();
    void Show(float progress);
    void Release();

    Ref<Object> target;
    std::function<Step()> begin;
    Step step;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    bool ignoresTimeScale = false;
    bool isPlaying = false;
};

} // namespace vandrel
