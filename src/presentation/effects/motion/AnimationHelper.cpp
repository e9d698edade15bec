/*
 * Plays a list of actions one after another on the Animation components below an object. Starting
 * sets the clocks and the position back and begins the first action; updates then move on to the
 * next once the current one has lasted its time. One clock runs over the whole row and drives the
 * optional forward movement, while the other restarts with each action. After the last action the
 * row either begins again or the updates go idle.
 */
#include "presentation/effects/motion/AnimationHelper.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

// Turns a frame number into seconds for the log: 45 gives 1.5.
constexpr float kFramesPerSecond = 30;

} // namespace

void AnimationHelperInfo::Describe(TypeBuilder<AnimationHelperInfo>& type)
{
    type.ForFiles()
        .Field("index", &AnimationHelperInfo::index)
        .Field("name", &AnimationHelperInfo::name)
        .Field("wrapmode", &AnimationHelperInfo::wrapmode)
        .Field("speed", &AnimationHelperInfo::speed)
        .Field("loopTime", &AnimationHelperInfo::loopTime);
}

void AnimationHelperMove::Describe(TypeBuilder<AnimationHelperMove>& type)
{
    type.ForFiles()
        .Field("isEnable", &AnimationHelperMove::isEnable)
        .Field("startTime", &AnimationHelperMove::startTime)
        .Field("endTime", &AnimationHelperMove::endTime)
        .Field("moveDis", &AnimationHelperMove::moveDis);
}

float AnimationHelperMove::updateDis(float passTime) const
{
    // From 1 to 3 seconds with a distance of 10, a time of 2 gives 5. If both times are equal, the
    // distance jumps from 0 to full and the interpolation is never reached, so nothing is divided
    // by an empty span.
    if (passTime < startTime)
        return 0;
    return passTime >= endTime ? moveDis : moveDis * InverseLerp(startTime, endTime, passTime);
}

void AnimationHelper::Describe(TypeBuilder<AnimationHelper>& type)
{
    type.ForFiles()
        .Field("leftWeaponModel", &AnimationHelper::leftWeaponModel)
        .Field("rightWeaponModel", &AnimationHelper::rightWeaponModel)
        .Field("leftWeapon", &AnimationHelper::leftWeapon)
        .Field("rightWeapon", &AnimationHelper::rightWeapon)
        .Field("ActionList", &AnimationHelper::ActionList)
        .Field("clips", &AnimationHelper::clips)
        .Field("clipNames", &AnimationHelper::clipNames)
        .Field("isLoop", &AnimationHelper::isLoop)
        .Field("helperMove", &AnimationHelper::helperMove)
        .Property("actionName", &AnimationHelper::actionName, &AnimationHelper::SetActionName);
}

void AnimationHelper::init()
{
    ActionList.clear();
    clipNames = {"没有动作"};
    _animator = GetComponent<Animator>();
    _animation = GetComponent<Animation>();
    // With an Animator, or without an Animation, the list of names keeps just its placeholder,
    // which says that there are no actions.
    if (_animator || !_animation)
        return;
    clips = _animation->Clips();
    clipNames.clear();
    for (const Ref<AnimationClip>& clip : clips)
        clipNames.push_back(clip->Name());
}

void AnimationHelper::play()
{
    if (ActionList.empty())
        return;
    passTime = 0;
    _isPlay = true;
    GetTransform()->SetLocalPosition(startPos);
    PlayAction(0);
}

void AnimationHelper::stop()
{
    passTime = actionStartTime = 0;
    actionIndex = 0;
    // Looping is switched off too, so it has to be set again before a row that should repeat. The
    // Animation components are not told to stop, and a clip that is running goes on.
    _isPlay = isLoop = false;
}

void AnimationHelper::removeAction(int index)
{
    ActionList.erase(ActionList.begin() + CheckIndex(index, ActionList.size()));
}

void AnimationHelper::sample(const std::string& actionName, float sampleFrame)
{
    Log::Info("sampleFame:{}", sampleFrame / kFramesPerSecond);
    for (const Ref<Animation>& animation : Animations()) {
        const Ref<AnimationState> state = animation->GetState(actionName);
        // Tested before the missing state, so a component that is playing anything at all ends the
        // call. Those before it in the list have been started by then.
        if (animation->IsPlaying())
            return Log::Info("{}", state && state->enabled ? "True" : "False");
        if (!state)
            continue;
        state->speed = 1;
        state->wrapMode = WrapMode::Loop;
        animation->Play(actionName);
    }
}

void AnimationHelper::OnUpdate()
{
    if (!_isPlay)
        return;
    actionStartTime += Time::Delta();
    passTime += Time::Delta();
    // Computed from the start position and the total time instead of being added up, so frame
    // times leave no error behind.
    if (helperMove.isEnable)
        GetTransform()->SetLocalPosition(startPos + GetTransform()->Forward() * helperMove.updateDis(passTime));

    // The index can lie past the end if actions were removed during play. The row then counts as
    // finished.
    if (actionIndex < ActionList.size() && actionStartTime < ActionList[actionIndex].loopTime)
        return;
    // At most one action starts per frame, and its clock begins at 0. With a duration of 0.5 and
    // frames of 0.2 seconds, the change comes at 0.6 and the extra 0.1 is dropped.
    if (actionIndex + 1 < ActionList.size())
        PlayAction(actionIndex + 1);
    else if (isLoop)
        play();
    else
        _isPlay = false;
}

void AnimationHelper::PlayAction(size_t index)
{
    actionIndex = index;
    actionStartTime = 0;
    // The index must be valid here: play checks for an empty list, and the update for a next
    // action.
    const AnimationHelperInfo& action = ActionList[index];
    for (const Ref<Animation>& animation : Animations()) {
        const Ref<AnimationState> state = animation->GetState(action.name);
        if (!state)
            continue;
        // Rewinds the state, so an action that occurs twice in the row starts from its beginning
        // each time.
        state->time = 0;
        state->speed = action.speed;
        animation->SetWrapMode(action.wrapmode);
        animation->Play(action.name);
    }
}

std::vector<Ref<Animation>> AnimationHelper::Animations() const
{
    return GetSceneObject()->GetComponentsInChildren<Animation>(/* includeInactive = */ true);
}

} // namespace vandrel
