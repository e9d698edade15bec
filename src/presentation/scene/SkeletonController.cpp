/*
 * Passes animation, skin, colour and fade requests from scripts to a skeleton component on the
 * same object. OnCreate finds the world and UI skeletons and remembers what track 0 plays, which
 * OnEnable can start again. Track operations go through State, which prefers the UI skeleton,
 * while the other setters address one skeleton or both directly. Completion callbacks are attached
 * to the animation state and remove themselves when they fire.
 */
#include "presentation/scene/SkeletonController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void SkeletonController::Describe(TypeBuilder<SkeletonController>& type)
{
    type.ForBoth().Field("NeedReset", &SkeletonController::NeedReset);
    type.ForScripts()
        .Field("WorldSkeleton", &SkeletonController::WorldSkeleton)
        .Field("UISkeleton", &SkeletonController::UISkeleton)
        .Method("SetAnimation", &SkeletonController::SetAnimation, nullptr)
        .Method("AddAnimation", &SkeletonController::AddAnimation, nullptr)
        .Method("StopAnimation", &SkeletonController::StopAnimation)
        .Method("SetDefaultAnimation", &SkeletonController::SetDefaultAnimation)
        .Method("GetAnimationName", &SkeletonController::GetAnimationName)
        .Method("SetAnimationName", &SkeletonController::SetAnimationName)
        .Method("SetLoop", &SkeletonController::SetLoop)
        .Method("SetTimeScale", &SkeletonController::SetTimeScale)
        .Method("SetSkin", &SkeletonController::SetSkin)
        .Method("SetColor", &SkeletonController::SetColor)
        .Method("SetAlpha", &SkeletonController::SetAlpha)
        .Method("PlayAlphaMotion", &SkeletonController::PlayAlphaMotion)
        .Method("StopAlphaMotion", &SkeletonController::StopAlphaMotion)
        .Method("Clear", &SkeletonController::Clear);
}

void SkeletonController::SetAnimation(int trackIndex, const std::string& animationName, bool loop, bool needMix,
                                      ScriptFunction callFun)
{
    const Ref<SkeletonState> state = State();
    // Without a skeleton state the function returns here, and callFun is dropped without being
    // called.
    if (!state)
        return;
    const Ref<TrackEntry> entry = state->SetAnimation(trackIndex, animationName, loop);
    // A mix duration of 0 cuts straight to the new animation instead of blending from the old one.
    if (!needMix)
        entry->mixDuration = 0;
    CallAtNextCompletion(*state, std::move(callFun));
}

void SkeletonController::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay,
                                      ScriptFunction callFun)
{
    if (const Ref<SkeletonState> state = State()) {
        state->AddAnimation(trackIndex, animationName, loop, delay);
        // This does not wait for the queued animation: a completion of the one now playing also
        // triggers callFun.
        CallAtNextCompletion(*state, std::move(callFun));
    }
}

void SkeletonController::StopAnimation(int trackIndex, float mixDuration)
{
    if (const Ref<SkeletonState> state = State())
        state->SetEmptyAnimation(trackIndex, mixDuration);
}

void SkeletonController::SetDefaultAnimation()
{
    // The name is empty when track 0 was idle at creation, and then nothing is played.
    if (!_defaultAnimationName.empty())
        SetAnimation(0, _defaultAnimationName, _isLoop, true, {});
}

std::string SkeletonController::GetAnimationName() const
{
    // Reads track 0 only, and gives an empty string when there is no state or no current entry.
    const Ref<TrackEntry> entry = State() ? State()->Current(0) : nullptr;
    return entry ? entry->animationName : "";
}

void SkeletonController::SetTimeScale(float scale)
{
    // Sets both skeletons if both exist, unlike the track operations, which reach just one.
    if (WorldSkeleton)
        WorldSkeleton->timeScale = scale;
    if (UISkeleton)
        UISkeleton->timeScale = scale;
}

void SkeletonController::Clear()
{
    if (WorldSkeleton)
        WorldSkeleton->Reinitialise();
    if (UISkeleton)
        UISkeleton->Reinitialise();
}

void SkeletonController::SetAnimationName(const std::string& aniClipName)
{
    if (WorldSkeleton)
        WorldSkeleton->SetAnimationName(aniClipName);
}

void SkeletonController::SetLoop(bool loop)
{
    if (WorldSkeleton)
        WorldSkeleton->SetLoop(loop);
}

void SkeletonController::SetSkin(const std::string& skinName)
{
    if (UISkeleton)
        UISkeleton->SetSkin(skinName);
}

void SkeletonController::SetColor(float r, float g, float b, float a)
{
    if (UISkeleton)
        UISkeleton->SetColor({r, g, b, a});
}

void SkeletonController::SetAlpha(float value)
{
    // A running fade would overwrite this alpha at its next step, so it is stopped first.
    StopAlphaMotion();
    if (UISkeleton)
        UISkeleton->SetColor(UISkeleton->GetColor().WithAlpha(value));
}

void SkeletonController::PlayAlphaMotion(float start, float end, float time)
{
    if (!UISkeleton)
        return;
    // The colour is captured when the fade starts, so a SetColor during the fade is undone by the
    // next step. The lambda holds the skeleton itself and does not use the controller.
    const auto paint = [graphic = UISkeleton, color = UISkeleton->GetColor()](float alpha) {
        graphic->SetColor(color.WithAlpha(alpha));
    };
    // Only the latest fade is remembered. Call StopAlphaMotion before starting another, since
    // afterwards it can no longer reach the earlier one.
    _alphaTweener = Tween::Number(start, end, time, paint)->SetTarget(UISkeleton);
}

void SkeletonController::StopAlphaMotion()
{
    // Emptying the member along with the kill makes a second call do nothing.
    if (const Ref<Tween> fade = std::exchange(_alphaTweener, {}))
        fade->Kill();
}

void SkeletonController::OnCreate()
{
    // The type needs its namespace here because the member of the same name hides it.
    WorldSkeleton = GetComponent<vandrel::WorldSkeleton>();
    UISkeleton = GetComponent<UiSkeleton>();
    _defaultAnimationName = GetAnimationName();
    // Needs the skeletons found above. A name that is not empty shows that there is a state with
    // an entry on track 0, so the dereference holds.
    _isLoop = !_defaultAnimationName.empty() && State()->Current(0)->loop;
}

void SkeletonController::OnEnable()
{
    if (NeedReset)
        SetDefaultAnimation();
}

Ref<SkeletonState> SkeletonController::State() const
{
    // The world skeleton is used only when there is no UI skeleton, even if the UI skeleton's
    // state is null.
    return UISkeleton ? UISkeleton->State() : WorldSkeleton ? WorldSkeleton->State() : nullptr;
}

void SkeletonController::CallAtNextCompletion(SkeletonState& state, ScriptFunction function)
{
    if (!function)
        return;
    // Copies of the handler share this one function, and its address is the identity by which the
    // handler is removed.
    const auto once = std::make_shared<ScriptFunction>(std::move(function));
    const auto call = [once, &state](const Ref<TrackEntry>&) {
        // Removed before the call, so a completion raised from within the function cannot run it a
        // second time.
        state.completed.RemoveIdentity(once.get());
        (*once)();
    };
    state.completed.Add(this, {call, once.get()});
}

} // namespace vandrel
