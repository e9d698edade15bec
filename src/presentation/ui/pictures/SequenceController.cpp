/*
 * Runs one action at a time from a map built on creation. Begin copies the action's frame count
 * and timing into fields, OnUpdate adds the scaled time and picks the frame, and End calls the
 * action's callback and returns to the default. A frame count of 0 means that nothing plays, and
 * OnUpdate then does nothing.
 */
#include "presentation/ui/pictures/SequenceController.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
// 50 ms a frame equals 20 frames a second, the default of ActionData.
constexpr int kIntervalWithoutFps = 50;

} // namespace

void ActionData::Describe(TypeBuilder<ActionData>& type)
{
    using enum SequenceActionName;
    Types::RegisterEnum<SequenceActionName>(
        {{"Idle", Idle}, {"Run", Run}, {"Attack", Attack}, {"Hit", Hit}, {"Stun", Stun}, {"Dead", Dead}},
        Access::Scripts);
    type.ForBoth()
        .Field("actionIndex", &ActionData::actionIndex)
        .Field("sprites", &ActionData::sprites)
        .Field("fps", &ActionData::fps)
        .Field("isLoop", &ActionData::isLoop);
    type.ForScripts().New<>();
}

void SequenceController::Describe(TypeBuilder<SequenceController>& type)
{
    type.ForBoth()
        .Field("actionDatas", &SequenceController::actionDatas)
        .Field("curAction", &SequenceController::curAction)
        .Field("defaultAnim", &SequenceController::defaultAnim);
    type.ForScripts()
        .Field("IsPause", &IsPause)
        .Field("Speed", &Speed)
        .Method("PlayAction", &SequenceController::PlayAction, false, ScriptFunction())
        .Method("OnCreate", &SequenceController::OnCreate)
        .Method("OnUpdate", &SequenceController::OnUpdate);
}

void SequenceController::OnCreate()
{
    _image = GetSceneObject()->GetComponentInChildren<Image>();
    if (!_image) {
        Log::Error("当前资源：${} ,子结点上没有显示的 Image 组件", Name());
        return;
    }
    StandOnBottomCentre();
    IndexActions();
    // The replay is needed: the action is already the current one, so without it nothing would
    // begin.
    PlayAction(curAction, true);
}

// With pivot and anchors on the same point, an image that changes size grows upwards and to both
// sides, and its foot stays in place.
void SequenceController::StandOnBottomCentre()
{
    constexpr Vector2 kBottomCentre{0.5f, 0};
    UiRect& rect = *_image->GetUiRect();
    rect.SetPivot(kBottomCentre);
    rect.SetAnchorMin(kBottomCentre);
    rect.SetAnchorMax(kBottomCentre);
}

void SequenceController::IndexActions()
{
    _actionDic.clear();
    for (const Ref<ActionData>& data : actionDatas) {
        if (!data)
            continue;
        // The default action must loop, as it is what End returns to. The flag is written into the
        // data itself, so others who hold that data see it too.
        data->isLoop |= data->actionIndex == defaultAnim;
        // If two entries have the same action, the first one counts.
        _actionDic.try_emplace(data->actionIndex, data);
    }
}

void SequenceController::PlayAction(SequenceActionName action, bool replay, ScriptFunction onEnd)
{
    // Compared before Begin, which overwrites curAction.
    const bool restarts = action != curAction || replay;
    // A start replaces the action's old callback, even with an empty one. If the action simply
    // goes on, only a callback that was given replaces the old one. After a failed start nothing
    // is stored.
    if (restarts ? Begin(action) : static_cast<bool>(onEnd))
        _actionEndCallDic[action] = std::move(onEnd);
}

// A missing action leaves the current one running. An action without sprites has already set the
// frame count to 0, so playback stops.
bool SequenceController::Begin(SequenceActionName action)
{
    const auto found = _actionDic.find(action);
    if (found == _actionDic.end()) {
        Log::Error("当前资源:${} 没有动作: {}", Name(), EnumName(action));
        return false;
    }
    _curActionData = found->second;
    _curActionNum = static_cast<int>(_curActionData->sprites.size());
    if (_curActionNum == 0) {
        Log::Error("当前资源:${} 的动作: {} 资源为空", Name(), EnumName(action));
        return false;
    }
    curAction = action;
    _curActPassTime = 0;
    // No frame has this index, so the first one is sure to be set.
    _curActIndex = -1;
    // The division drops the fraction: 30 frames a second give 33 ms, and 7 such frames last 231
    // ms. Above 1000 the interval is 0, which OnUpdate must not divide by.
    _interval = _curActionData->fps > 0 ? kMillisecondsPerSecond / _curActionData->fps : kIntervalWithoutFps;
    _oneActTime = _curActionNum * _interval;
    _curActionIsLoop = _curActionData->isLoop;
    return true;
}

void SequenceController::OnUpdate()
{
    if (IsPause || _curActionNum == 0)
        return;
    // Speed may be negative; the lower limit of 0 keeps the frame index from going below the
    // first.
    _curActPassTime = std::max<int64_t>(0, _curActPassTime + ToInt(Time::Delta() * Speed * kMillisecondsPerSecond));
    // With 4 frames of 50 ms, a one-shot has ended at 230 ms, while a loop is at 230 / 50 = 4,
    // which wraps round to frame 0.
    if (!_curActionIsLoop && _curActPassTime > _oneActTime)
        End();
    else
        ShowFrame(_interval == 0 ? 0 : static_cast<int>(_curActPassTime / _interval % _curActionNum));
}

void SequenceController::End()
{
    _curActionNum = 0; // so that a missing default is reported once, not every frame
    // The callback is taken out before it runs, so it is called once and may itself set a new one
    // for this action.
    std::exchange(_actionEndCallDic[curAction], {})(curAction);
    // The callback may have destroyed this controller.
    if (IsAlive())
        PlayAction(defaultAnim, true);
}

void SequenceController::ShowFrame(int index)
{
    // A script may have shortened the list since the action began.
    const std::vector<Ref<Sprite>>& sprites = _curActionData->sprites;
    // The sprite is set only when the index changes, not on every update.
    if (std::exchange(_curActIndex, index) != index && index < std::ssize(sprites) && _image)
        _image->SetSprite(sprites[index]);
}

} // namespace vandrel
