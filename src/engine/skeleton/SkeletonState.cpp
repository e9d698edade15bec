/*
 * Plays animations on numbered tracks and turns them into a pose. The setters put entries on a
 * track or in its queue, and Begin makes one current while the entry it replaces fades out as
 * `previous`. Advance moves the clocks, starts queued entries that are due and reports completions
 * last. Pose only reads those clocks, which keep growing through loops and are wrapped in Apply
 * alone.
 */
#include "engine/skeleton/SkeletonState.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

constexpr size_t kMostTracks = 32;
// Added to times before they are compared, so that many small steps whose sum falls a hair short
// of an end still reach it.
constexpr double kRounding = 1e-6;

} // namespace

void TrackEntry::Describe(TypeBuilder<TrackEntry>& type)
{
    type.NotGlobal()
        .ForScripts()
        .ReadOnlyField("animationName", &TrackEntry::animationName)
        .Field("loop", &TrackEntry::loop)
        .Field("mixDuration", &TrackEntry::mixDuration);
}

bool TrackEntry::Advance(float seconds)
{
    const double before = time + kRounding, after = (time += seconds) + kRounding;
    // Counts whole loops before and after the step: with a length of 1, going from 0.9 to 1.1
    // takes the count from 0 to 1. A step over several ends answers true once.
    if (loop && Duration() > 0)
        return std::floor(after / Duration()) > std::floor(before / Duration());
    // `hasEnded` is set only once the end is reached, so the end is told a single time. The empty
    // animation has none to tell.
    return animation && after >= Duration() && !std::exchange(hasEnded, true);
}

void SkeletonState::Describe(TypeBuilder<SkeletonState>& type)
{
    type.NotGlobal()
        .ForScripts()
        .Method("GetCurrent", &SkeletonState::Current)
        .Method("SetAnimation", &SkeletonState::SetAnimation)
        .Method("AddAnimation", &SkeletonState::AddAnimation)
        .Method("SetEmptyAnimation", &SkeletonState::SetEmptyAnimation)
        .Field("completed", &SkeletonState::completed);
}

SkeletonState::SkeletonState(const Ref<SkeletonData>& data) : data(data)
{
    data->Link();
}

Ref<TrackEntry> SkeletonState::Current(int track) const
{
    return track >= 0 && track < std::ssize(tracks) ? tracks[track].current : nullptr;
}

Ref<TrackEntry> SkeletonState::SetAnimation(int index, const std::string& name, bool loop)
{
    // Made before the track is touched, because an unknown name throws here.
    const Ref<TrackEntry> entry = MakeEntry(name, loop);
    TrackAt(index).queue.clear();
    Begin(TrackAt(index), entry);
    return entry;
}

Ref<TrackEntry> SkeletonState::AddAnimation(int index, const std::string& name, bool loop, float delay)
{
    if (!Current(index))
        return SetAnimation(index, name, loop);
    const Ref<TrackEntry> entry = MakeEntry(name, loop);
    entry->delay = delay > 0 ? delay : 0;
    Track& track = TrackAt(index);
    track.queue.push_back(entry);
    // Only the front of the queue has a start time. Later entries get theirs when the one before
    // them becomes current.
    if (track.queue.size() == 1)
        ScheduleNext(track);
    return entry;
}

void SkeletonState::SetEmptyAnimation(int index, float mixDuration)
{
    // Without an animation the entry leaves a pose as it is, so the blend in Pose leads from the
    // old entry to what the lower tracks show.
    const Ref<TrackEntry> entry = MakeRef<TrackEntry>();
    entry->mixDuration = mixDuration;
    TrackAt(index).queue.clear();
    Begin(TrackAt(index), entry);
}

void SkeletonState::Advance(float seconds)
{
    // The negated comparison turns away NaN as well as negative steps.
    if (!data || !(seconds >= 0) || std::isinf(seconds))
        return;
    for (Track& track : tracks) {
        if (!track.current)
            continue;
        // Noted before the queue is looked at, so an entry that ends and is replaced in the same
        // step is still reported.
        if (track.current->Advance(seconds))
            justCompleted.push_back(track.current);
        if (track.previous && track.current->time < track.current->mixDuration)
            track.previous->time += seconds;
        else
            track.previous = nullptr;
        if (!track.queue.empty() && track.current->time + kRounding >= track.nextStart) {
            const Ref<TrackEntry> next = track.queue.front();
            track.queue.erase(track.queue.begin());
            Begin(track, next);
        }
    }

    // A listener may drop the last reference to this state, while the loop still needs
    // `justCompleted` and `completed`.
    const Ref<SkeletonState> keep = this;
    for (const Ref<TrackEntry>& entry : justCompleted)
        completed(entry);
    justCompleted.clear();
}

void SkeletonState::Pose(SkeletonPose& pose)
{
    pose.SetToSetup(*data);
    for (const Track& track : tracks) {
        if (track.previous && track.current->time < track.current->mixDuration) {
            // Both entries are laid over the same result of the lower tracks, then mixed: 0.1
            // seconds into a mix of 0.4 gives the incoming one a share of 0.25.
            incoming = pose;
            Apply(*track.current, incoming);
            Apply(*track.previous, pose);
            pose.BlendTo(incoming, static_cast<float>(track.current->time / track.current->mixDuration));
        } else if (track.current) {
            Apply(*track.current, pose);
        }
    }
}

SkeletonState::Track& SkeletonState::TrackAt(int index)
{
    // Growing may move the tracks, so a Track reference from before this call must not be used
    // after it.
    tracks.resize(std::max(tracks.size(), CheckIndex(index, kMostTracks) + 1));
    return tracks[index];
}

Ref<TrackEntry> SkeletonState::MakeEntry(const std::string& name, bool loop) const
{
    const Ref<TrackEntry> entry = MakeRef<TrackEntry>();
    entry->animation = &data->FindAnimation(name);
    entry->animationName = name;
    entry->loop = loop;
    entry->mixDuration = data->defaultMix;
    return entry;
}

void SkeletonState::Begin(Track& track, Ref<TrackEntry> entry)
{
    // An older entry that was still fading is dropped here: a track mixes two entries at most.
    track.previous = std::exchange(track.current, std::move(entry));
    if (!track.queue.empty())
        ScheduleNext(track);
}

void SkeletonState::ScheduleNext(Track& track)
{
    const TrackEntry& current = *track.current;
    const double length = current.Duration();
    // A loop of length 2 at time 3 next ends at (1 + 1) * 2 = 4. An entry without loop that is
    // already past its length counts as ending now, so the delay runs from the present.
    const double end =
        current.loop && length > 0 ? (std::floor(current.time / length) + 1) * length : std::max(length, current.time);
    track.nextStart = end + track.queue.front()->delay;
}

void SkeletonState::Apply(const TrackEntry& entry, SkeletonPose& pose) const
{
    if (entry.animation)
        pose.Apply(*data, *entry.animation,
                   WrapTime(entry.time, entry.Duration(), entry.loop ? WrapMode::Loop : WrapMode::ClampForever));
}

} // namespace vandrel
