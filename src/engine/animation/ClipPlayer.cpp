/*
 * Steps the enabled clip players once a frame. AdvanceAll calls Step on each, Step calls the
 * subclass's Advance, and that may call Run, which moves a playhead, collects the events passed
 * and mixes the clip into the shared pose. Events wait in dueEvents until Advance has returned.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/NamedCall.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

struct EnabledPlayers : std::map<int, Ref<ClipPlayer>> {};

} // namespace

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type)
{
    type.NotGlobal().ForBoth().Field("usesUnscaledTime", &ClipPlayer::usesUnscaledTime);
}

// A step may enable and disable players, so the next one is looked up afresh. Those that it creates wait a frame.
void ClipPlayer::AdvanceAll()
{
    const EnabledPlayers& players = Immortal<EnabledPlayers>();
    const int lastId = players.empty() ? 0 : players.rbegin()->first;
    for (auto next = players.begin(); next != players.end() && next->first <= lastId;) {
        // Copies the id and the reference, as the step may erase this entry. With players 3, 5 and
        // 9, if 3 disables 5, upper_bound(3) goes on to 9.
        const auto [id, player] = *next;
        Guarded([&player = player] { player->Step(); });
        next = players.upper_bound(id);
    }
}

void ClipPlayer::Run(const Ref<AnimationClip>& clip, Playhead& head, float seconds, WrapMode mode, float weight)
{
    const Playhead before = head;
    // A zero or non-finite step leaves the playhead fresh, so the first real step still tells
    // CollectEvents that it is the first.
    if (std::isfinite(seconds) && seconds != 0)
        head = {before.time + seconds, false};
    if (!clip)
        return;
    if (head.time > before.time)
        clip->CollectEvents(before.time, head.time, mode, before.isFresh, dueEvents);
    // The playhead itself is never wrapped; only the time handed to the pose is.
    pose.Mix(*GetTransform(), clip, WrapTime(head.time, clip->Length(), mode), weight);
}

void ClipPlayer::OnEnable()
{
    Immortal<EnabledPlayers>()[InstanceId()] = this;
}

void ClipPlayer::OnDisable()
{
    Immortal<EnabledPlayers>().erase(InstanceId());
}

// Events come last, so that their methods see the new pose and are free to play something else.
void ClipPlayer::Step()
{
    Advance(usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // The list is emptied before the first call, so events noted during a call cannot disturb this
    // loop.
    for (const AnimationEvent& event : std::exchange(dueEvents, {}))
        if (IsAlive())
            Raise(event);
}

void ClipPlayer::Raise(const AnimationEvent& event) const
{
    std::vector<Ref<Component>> receivers = GetSceneObject()->Components();
    std::erase_if(receivers, [&](const Ref<Component>& each) { return !each->GetType().FindMember(event.method); });
    if (receivers.empty())
        Log::Error("no component of {} receives the animation event \"{}\"", GetTransform()->Path(), event.method);
    for (const Ref<Component>& receiver : receivers)
        NamedCall{receiver, event.method, event.argument}();
}

} // namespace vandrel
