#include "engine/animation/AnimationCurve.h"

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// A cubic Hermite segment.
float Interpolate(const Keyframe& from, const Keyframe& to, float time)
{
    const float span = to.time - from.time;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent ? *from.outTangent * span : rise;
    const float arriving = to.inTangent ? *to.inTangent * span : rise;
    const float t = (time - from.time) / span;
    return from.value + t * (rise + (1 - t) * ((leaving - rise) * (1 - t) - (arriving - rise) * t));
}

} // namespace

float WrapTime(double time, float length, WrapMode mode)
{
    if (!(length > 0) || !std::isfinite(time))
        return 0;
    if (mode != WrapMode::Loop && mode != WrapMode::PingPong)
        return static_cast<float>(std::clamp<double>(time, 0, length));
    const double period = mode == WrapMode::Loop ? length : 2.0 * length;
    const double phase = time - std::floor(time / period) * period;
    return static_cast<float>(std::clamp<double>(phase > length ? period - phase : phase, 0, length));
}

void Keyframe::Describe(TypeBuilder<Keyframe>& type)
{
    type.ForFiles()
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type)
{
    type.ForFiles()
        .Field("keys", &AnimationCurve::keys)
        .Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode)
        .Field("stepped", &AnimationCurve::isStepped);
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const float start = keys.front().time, end = keys.back().time;
    if (time < start || time > end)
        time = start + WrapTime(time - start, end - start, time < start ? preWrapMode : postWrapMode);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe& previous = *std::prev(next);
    return next == keys.end() || isStepped ? previous.value : Interpolate(previous, *next, time);
}

} // namespace vandrel
