#include "engine/animation/AnimationClip.h"

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// A step that spans more passes of a looping clip than this raises the events of the last ones only.
constexpr int kMostPassesPerStep = 8;

} // namespace

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type)
{
    type.ForFiles()
        .Field("path", &AnimationTrack::path)
        .Field("member", &AnimationTrack::member)
        .Field("keys", &AnimationTrack::keys)
        .Field("stepped", &AnimationTrack::isStepped)
        .Field("frames", &AnimationTrack::frames)
        .Field("frameRate", &AnimationTrack::frameRate);
}

float AnimationTrack::Duration() const
{
    return !frames.empty() && frameRate > 0 ? frames.size() / frameRate : EndTime();
}

const Ref<Sprite>& AnimationTrack::FrameAt(float time) const
{
    return frames[std::clamp(ToInt(time * frameRate), 0, static_cast<int>(frames.size()) - 1)];
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type)
{
    type.ForFiles()
        .Field("time", &AnimationEvent::time)
        .Field("method", &AnimationEvent::method)
        .Field("argument", &AnimationEvent::argument);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.ForBoth()
        .Property("name", &AnimationClip::Name, &AnimationClip::SetName)
        .Property("length", &AnimationClip::Length, [](AnimationClip& self, float seconds) { self.length = seconds; })
        .Field("wrapMode", &AnimationClip::wrapMode);
    type.ForFiles()
        .Field("tracks", &AnimationClip::tracks)
        .Property(
            "events", [](const AnimationClip& self) { return self.events; }, &AnimationClip::SetEvents);
}

float AnimationClip::Length() const
{
    if (length > 0)
        return *length;
    float longest = events.empty() ? 0 : events.back().time;
    for (const AnimationTrack& track : tracks)
        longest = std::max(longest, track.Duration());
    return longest;
}

void AnimationClip::CollectEvents(double from, double to, WrapMode mode, bool isStart,
                                  std::vector<AnimationEvent>& passed) const
{
    if (events.empty())
        return;
    const double span = Length();
    const bool repeats = span > 0 && (mode == WrapMode::Loop || mode == WrapMode::PingPong);
    const int64_t lastPass = repeats ? ToInt(to / span) : 0;
    const int64_t firstPass = repeats ? std::max<int64_t>(ToInt(from / span), lastPass - kMostPassesPerStep) : 0;

    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        const bool isReturning = mode == WrapMode::PingPong && pass % 2 != 0;
        for (size_t i = 0; i < events.size(); ++i) {
            const AnimationEvent& event = events[isReturning ? events.size() - 1 - i : i];
            const double offset = isReturning ? span - event.time : event.time;
            const double at = pass * span + offset;
            const bool endedThePassBefore = mode == WrapMode::PingPong && pass > 0 && offset == 0;
            if ((at > from || (isStart && at == from)) && at <= to && !endedThePassBefore)
                passed.push_back(event);
        }
    }
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> newEvents)
{
    events = std::move(newEvents);
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

} // namespace vandrel
