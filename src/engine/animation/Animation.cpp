#include "engine/animation/Animation.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

void StopAndRewind(AnimationState& state)
{
    state.enabled = false;
    state.time = 0;
}

} // namespace

void AnimationState::Describe(TypeBuilder<AnimationState>& type)
{
    type.ForScripts()
        .Field("name", &AnimationState::name)
        .Field("time", &AnimationState::time)
        .Field("speed", &AnimationState::speed)
        .Field("wrapMode", &AnimationState::wrapMode)
        .Field("enabled", &AnimationState::enabled)
        .Property("length", &AnimationState::Length)
        .Property("normalizedTime", &AnimationState::NormalizedTime, &AnimationState::SetNormalizedTime);
}

AnimationState::AnimationState(Ref<AnimationClip> clip, WrapMode wrapMode)
    : clip(clip), name(clip->Name()), wrapMode(wrapMode)
{
}

void Animation::Describe(TypeBuilder<Animation>& type)
{
    type.ForBoth()
        .Property("clips", &Animation::Clips, &Animation::SetClips)
        .Property("clip", &Animation::DefaultClip, &Animation::SetDefaultClip)
        .Property("wrapMode", &Animation::GetWrapMode, &Animation::SetWrapMode)
        .Field("playAutomatically", &Animation::playAutomatically);
    type.ForScripts()
        .Property("isPlaying", &Animation::IsPlaying)
        .Method("AddClip", &Animation::AddClip)
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("GetState", &Animation::GetState)
        .Method("Play", &Animation::Play, "")
        .Method("Stop", &Animation::Stop);
}

void Animation::SetDefaultClip(Ref<AnimationClip> clip)
{
    defaultClip = std::move(clip);
    AddClip(defaultClip);
}

std::vector<Ref<AnimationClip>> Animation::Clips() const
{
    std::vector<Ref<AnimationClip>> clips;
    for (const Ref<AnimationState>& state : states)
        if (state->clip)
            clips.push_back(state->clip);
    return clips;
}

void Animation::AddClip(const Ref<AnimationClip>& clip)
{
    if (clip && !StateOf(clip))
        states.push_back(MakeRef<AnimationState>(clip, wrapMode));
}

Ref<AnimationState> Animation::GetState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : *found;
}

void Animation::SetWrapMode(WrapMode mode)
{
    wrapMode = mode;
    for (const Ref<AnimationState>& state : states)
        state->wrapMode = mode;
}

bool Animation::Play(std::string_view name)
{
    const Ref<AnimationState> wanted = name.empty() ? StateOf(defaultClip) : GetState(name);
    if (!wanted)
        return false;
    for (const Ref<AnimationState>& state : states)
        if (state != wanted)
            StopAndRewind(*state);
    wanted->enabled = true;
    return true;
}

void Animation::Stop()
{
    for (const Ref<AnimationState>& state : states)
        StopAndRewind(*state);
}

bool Animation::IsPlaying() const
{
    return std::ranges::any_of(states, &AnimationState::enabled);
}

void Animation::OnEnable()
{
    ClipPlayer::OnEnable();
    if (playAutomatically && !IsPlaying())
        Play();
}

void Animation::OnDisable()
{
    ClipPlayer::OnDisable();
    for (const Ref<AnimationState>& state : states)
        state->time = 0;
}

void Animation::Advance(float seconds)
{
    for (const Ref<AnimationState>& state : states)
        if (state->enabled && state->clip)
            Advance(*state, seconds);
    pose.Write(/* restoresIdle = */ false);
}

void Animation::Advance(AnimationState& state, float seconds)
{
    const WrapMode mode = state.wrapMode == WrapMode::Default ? state.clip->wrapMode : state.wrapMode;
    Playhead head{state.time, state.time == 0};
    Run(state.clip, head, seconds * state.speed, mode, 1);
    pose.EndLayer(1);
    state.time = head.time;

    const bool isPastTheEnd = state.speed < 0 ? state.time <= 0 : state.time >= state.Length();
    if (isPastTheEnd && (mode == WrapMode::Once || mode == WrapMode::Default))
        StopAndRewind(state);
}

void Animation::SetClips(const std::vector<Ref<AnimationClip>>& clips)
{
    states.clear();
    for (const Ref<AnimationClip>& clip : clips)
        AddClip(clip);
    AddClip(defaultClip);
}

Ref<AnimationState> Animation::StateOf(const Ref<AnimationClip>& clip) const
{
    const auto found = std::ranges::find(states, clip, &AnimationState::clip);
    return found == states.end() ? nullptr : *found;
}

} // namespace vandrel
