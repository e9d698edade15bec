/*
 * Runs tweens from one shared list: Start adds to it, AdvanceAll moves its tweens on, and Show
 * turns progress into an eased share for the step. The step is made late, when `begin` runs at the
 * first Show and reads the starting value. Kill only marks a tween as stopped; the sweep at the
 * end of AdvanceAll takes it off the list, and Release clears its callbacks.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <glm/gtx/easing.hpp>

namespace vandrel {
namespace {

struct Playing {
    // These references keep a running tween alive even when its caller drops the one that Start
    // returned.
    std::vector<Ref<Tween>> tweens;
};

float Eased(Ease ease, float t)
{
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::InOutBack: return glm::backEaseInOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    // Only a value outside the enum gets here, and it moves linearly.
    return t;
}

Ref<Tween> TweenVector(Transform& target, Vector3 to, float seconds, Vector3 (Transform::*get)() const,
                       void (Transform::*set)(Vector3))
{
    // The outer lambda is the `begin`, which reads the starting vector; the inner one is the step.
    // From 2 to 10, a share of 0.25 sets 4.
    return Tween::Start(&target, seconds, [=, moved = Ref(&target)] {
        return [=, from = (*moved.*get)()](float share) { (*moved.*set)(glm::mix(from, to, share)); };
    });
}

} // namespace

void Tween::Describe(TypeBuilder<Tween>& type)
{
    type.ForScripts()
        .Enum<Ease>({{"Linear", Ease::Linear},
                     {"InSine", Ease::InSine},
                     {"OutSine", Ease::OutSine},
                     {"InOutSine", Ease::InOutSine},
                     {"InQuad", Ease::InQuad},
                     {"OutQuad", Ease::OutQuad},
                     {"InOutQuad", Ease::InOutQuad},
                     {"InCubic", Ease::InCubic},
                     {"OutCubic", Ease::OutCubic},
                     {"InOutCubic", Ease::InOutCubic},
                     {"InBack", Ease::InBack},
                     {"OutBack", Ease::OutBack},
                     {"InOutBack", Ease::InOutBack},
                     {"OutElastic", Ease::OutElastic},
                     {"OutBounce", Ease::OutBounce}})
        .Function("Number", &Number)
        .Function("Position", &Position)
        .Function("LocalPosition", &LocalPosition)
        .Function("Scale", &Scale)
        .Function("Alpha", &Alpha)
        .Function("KillAll", &KillAll, false)
        .Property("isPlaying", &Tween::IsPlaying)
        .Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("IgnoreTimeScale", &Tween::IgnoreTimeScale)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("Kill", &Tween::Kill, false);
}

Ref<Tween> Tween::Start(const Ref<Object>& target, float seconds, std::function<Step()> begin)
{
    const Ref<Tween> tween = MakeRef<Tween>();
    tween->target = target;
    tween->begin = std::move(begin);
    // A negative or NaN duration becomes 0, and the tween then completes at the first advance that
    // reaches the end of its delay.
    tween->duration = seconds > 0 ? seconds : 0;
    tween->isPlaying = true;
    Immortal<Playing>().tweens.push_back(tween);
    return tween;
}

Ref<Tween> Tween::Number(float from, float to, float seconds, std::function<void(float)> report)
{
    return Start(nullptr, seconds, [=] {
        return [=](float share) {
            // Without a report the tween still runs, as a plain timer for its completion.
            if (report)
                report(glm::mix(from, to, share));
        };
    });
}

Ref<Tween> Tween::Position(Transform& target, Vector3 to, float seconds)
{
    return TweenVector(target, to, seconds, &Transform::Position, &Transform::SetPosition);
}

Ref<Tween> Tween::LocalPosition(Transform& target, Vector3 to, float seconds)
{
    return TweenVector(target, to, seconds, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Ref<Tween> Tween::Scale(Transform& target, Vector3 to, float seconds)
{
    return TweenVector(target, to, seconds, &Transform::LocalScale, &Transform::SetLocalScale);
}

// An "alpha" member wins over a "color". The color is read again at each step and only its alpha
// replaced, so changes made meanwhile to its other channels survive.
Ref<Tween> Tween::Alpha(Object& target, float to, float seconds)
{
    const Member* alpha = target.GetType().FindMember("alpha");
    const Member* color = target.GetType().FindMember("color");
    if (!alpha && !color)
        throw Error("a {} has no alpha to tween", target.GetType().name);

    const Ref<RefCounted> self = &target;
    const auto get = [=] { return alpha ? alpha->Get(&*self).To<float>() : color->Get(&*self).To<Color>().a; };
    const auto set = [=](float value) {
        alpha ? alpha->Set(&*self, value) : color->Set(&*self, color->Get(&*self).To<Color>().WithAlpha(value));
    };
    return Start(&target, seconds, [=] { return [=, from = get()](float share) { set(glm::mix(from, to, share)); }; });
}

void Tween::KillAll(const Ref<Object>& target, bool complete)
{
    // Walks a copy, because completing a tween runs callbacks that may start others and so grow
    // the list. An empty target matches nothing, not even tweens without a target.
    for (const Ref<Tween>& tween : std::vector(Immortal<Playing>().tweens))
        if (target && tween->target == target)
            tween->Kill(complete);
}

void Tween::AdvanceAll()
{
    std::vector<Ref<Tween>>& tweens = Immortal<Playing>().tweens;
    // The count is taken beforehand, so tweens started by a callback wait for the next call.
    // Indexing is needed because such a start can reallocate the vector. A tween whose advance
    // fails is stopped without completing.
    for (size_t i = 0, count = tweens.size(); i < count; ++i)
        if (Tween& tween = *tweens[i]; !Guarded([&] { tween.Advance(); }))
            tween.Kill();

    // Callbacks are let go of here, where none of them is running.
    std::erase_if(tweens, [](const Ref<Tween>& tween) {
        // Also false once the target is destroyed, so such a tween leaves here without its
        // completion.
        if (tween->IsPlaying())
            return false;
        tween->Release();
        return true;
    });
}

void Tween::DropAll()
{
    // The shared list is emptied first, so nothing that the release sets off can disturb this
    // loop.
    for (const Ref<Tween>& tween : std::exchange(Immortal<Playing>().tweens, {}))
        tween->Release();
}

Ref<Tween> Tween::SetEase(Ease newEase)
{
    ease = newEase;
    return this;
}
Ref<Tween> Tween::SetDelay(float seconds)
{
    // Delay and motion share one clock: a delay of 1 and a duration of 2 end the tween at 3
    // seconds.
    delay = seconds > 0 ? seconds : 0;
    return this;
}
Ref<Tween> Tween::SetTarget(const Ref<Object>& newTarget)
{
    // Changes whose destruction ends the tween and what KillAll matches, not the object that the
    // step moves.
    target = newTarget;
    return this;
}
Ref<Tween> Tween::IgnoreTimeScale()
{
    ignoresTimeScale = true;
    return this;
}
Ref<Tween> Tween::OnComplete(std::function<void()> callback)
{
    onComplete = std::move(callback);
    return this;
}

void Tween::Kill(bool complete)
{
    const bool wasPlaying = IsPlaying();
    // Cleared before any callback runs, so a Kill from inside one returns early and the completion
    // cannot run twice.
    isPlaying = false;
    if (!wasPlaying || !complete)
        return;
    // Works during the delay too: `begin` then runs now and the value jumps straight to its end.
    Show(1);
    // Moved into a local, so the callback stays whole while it runs, even if it sets another
    // completion.
    if (const auto callback = std::exchange(onComplete, {}))
        callback();
}

void Tween::Advance()
{
    // In seconds. Summed frame times can fall a hair short of the end, which would cost one more
    // frame.
    constexpr double kRounding = 1e-6;
    if (!IsPlaying())
        return;
    elapsed += ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // A duration of 0 is caught here, so the division below never meets it. With a delay of 1, a
    // duration of 2 and 1.5 elapsed, the progress is 0.25.
    if (elapsed + kRounding >= delay + duration)
        Kill(true);
    else if (elapsed > delay)
        Show(Clamp01(static_cast<float>(elapsed - delay) / duration));
}

void Tween::Show(float progress)
{
    if (!step)
        step = begin();
    // The end bypasses the ease, so the last share is exactly 1. With the default OutQuad, a
    // progress of 0.25 gives 0.4375.
    step(progress < 1 ? Eased(ease, progress) : 1);
}

// Callbacks may hold references, even to this tween itself; clearing them breaks such cycles.
void Tween::Release()
{
    isPlaying = false;
    begin = nullptr;
    step = nullptr;
    onComplete = nullptr;
}

} // namespace vandrel
