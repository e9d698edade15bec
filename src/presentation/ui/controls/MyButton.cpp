/*
 * Follows a press from pointer down to click and calls script functions on the way. OnPointerDown
 * records the time, OnUpdate compares it with the intervals to fire long presses, and
 * OnPointerClick drops the click that ends a long press or a drag. The three flags isPointerDown,
 * _hasInvoked and _isLong carry this state between the handlers. Apart from that, SetDisable and
 * SetGoDisable grey an image with one material that all buttons share.
 */
#include "presentation/ui/controls/MyButton.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {

void MyButton::Describe(TypeBuilder<MyButton>& type)
{
    type.ForBoth()
        .Field("isAnimation", &MyButton::isAnimation)
        .Field("animScale", &MyButton::animScale)
        .Field("animTime", &MyButton::animTime)
        .Field("interval", &MyButton::interval)
        .Field("enableLongPress", &MyButton::enableLongPress)
        .Field("repeatPressInterval", &MyButton::repeatPressInterval)
        .Field("soundId", &MyButton::soundId)
        .Field("interactable", &MyButton::interactable)
        .Field("button", &MyButton::button);
    type.ForScripts()
        .Field("onClickNative", &MyButton::onClickNative)
        .Field("onClickLua", &MyButton::onClickLua)
        .Field("onPressLua", &MyButton::onPressLua)
        .Field("onLongPressLua", &MyButton::onLongPressLua)
        .Field("onClickLuaNotInteractable", &MyButton::onClickLuaNotInteractable)
        .Field("isPointerDown", &MyButton::isPointerDown)
        .Field("s_grayMaterial", &s_grayMaterial)
        .Field("GrayShader", &GrayShader)
        .Function("Get", &Get)
        .Function("Get", &GetOrAddBeside<MyButton>)
        .Function("GetGrayMaterial", &GetGrayMaterial)
        .Method("AddClick", &MyButton::AddClick, "")
        .Method("AddPress", &MyButton::AddPress, "")
        .Method("AddLongPress", &MyButton::AddLongPress)
        .Method("AddClickOnNotInteractable", &MyButton::AddClickOnNotInteractable)
        .Method("RemoveClick", &MyButton::RemoveClick)
        .Method("Call", &MyButton::Call)
        .Method("SetActive", &MyButton::SetActive)
        .Method("SetDisable", &MyButton::SetDisable)
        .Method("SetGoDisable", &MyButton::SetGoDisable);
}

Ref<MyButton> MyButton::Get(const Ref<SceneObject>& obj)
{
    return GetOrAdd<MyButton>(obj);
}

Ref<Material> MyButton::GetGrayMaterial()
{
    // Made on the first request and kept in a static, so greyed images share one material.
    if (s_grayMaterial)
        return s_grayMaterial;
    if (!GrayShader)
        GrayShader = Shader::Find("Unlit/ImageGrayShader");
    return s_grayMaterial = MakeRef<Material>(GrayShader);
}

void MyButton::AddClick(ScriptFunction function, std::string clickSoundId)
{
    onClickLua = std::move(function);
    // AddPress writes the same field, so the sound of whichever was called last is the one that
    // stays.
    soundId = std::move(clickSoundId);
}

void MyButton::AddPress(ScriptFunction function, std::string pressSoundId)
{
    onPressLua = std::move(function);
    soundId = std::move(pressSoundId);
}

void MyButton::RemoveClick()
{
    onClickLua = onPressLua = onLongPressLua = onClickLuaNotInteractable = {};
    // The button is null until SetDisable has run. Its own click listeners go as well.
    if (button)
        button->onClick.Clear();
    button = nullptr;
}

void MyButton::SetDisable(bool disable)
{
    button = GetSceneObject()->GetOrAddComponent<Button>();
    const Ref<Image> image = button->GetImage();
    // Without an image nothing is changed, not even whether the button is interactable.
    if (!image)
        return;
    image->raycastTarget = !disable;
    button->SetInteractable(!disable);
    ShowAsDisabled(*image, disable);
}

void MyButton::SetGoDisable(bool disable, const Ref<SceneObject>& obj)
{
    if (const Ref<Image> image = obj ? obj->GetComponent<Image>() : nullptr)
        ShowAsDisabled(*image, disable);
}

void MyButton::ShowAsDisabled(Image& image, bool disable)
{
    // A null material takes the grey one off again.
    image.SetMaterial(disable ? GetGrayMaterial() : nullptr);
    // The list dates from OnCreate, so shadows added to the children later are not switched.
    // SetGoDisable also switches these shadows, even when the image is on another object.
    for (const Ref<Shadow>& shadow : _shadows) {
        if (shadow)
            shadow->SetEnabled(!disable);
    }
}

void MyButton::OnCreate()
{
    _shadows = GetSceneObject()->GetComponentsInChildren<Shadow>();
    // Taken before any press can shrink the button, so that AnimateScale has a fixed size to work
    // from.
    _originalScale = GetTransform()->LocalScale();
}

// A button that was hidden under the finger never heard of the release.
void MyButton::OnEnable()
{
    if (!isPointerDown || Input::IsButtonHeld())
        return;
    // The press ends quietly: the scale returns, but onPressLua is not told of a release.
    ForgetPress();
    AnimateScale(1);
}

void MyButton::OnUpdate()
{
    // Clears a drag whose end was never reported, which would otherwise go on blocking clicks.
    if (!Input::IsButtonHeld())
        _isDragging = false;
    if (!IsLongPressDue())
        return;
    // Restarts the clock for the next repeat. Without repeats the time no longer matters, as
    // _hasInvoked blocks further calls until the press ends.
    if (repeatPressInterval > 0)
        _recordTime = Time::Now();
    _isLong = _hasInvoked = true;
    onLongPressLua(GetSceneObject());
}

bool MyButton::IsLongPressDue() const
{
    // Once the first long press has fired, a repeatPressInterval of zero or less means that no
    // other is due.
    if (!interactable || !enableLongPress || !isPointerDown || (_hasInvoked && repeatPressInterval <= 0))
        return false;
    // With an interval of 0.5 and a repeatPressInterval of 0.2, the first call comes once 0.5
    // seconds have passed and the next once another 0.2 have.
    return Time::Now() - _recordTime > (_hasInvoked ? repeatPressInterval : interval);
}

void MyButton::OnPointerDown(PointerEventData&)
{
    if (!interactable) {
        onClickLuaNotInteractable(GetSceneObject());
        return;
    }
    isPointerDown = true;
    _recordTime = Time::Now();
    AnimateScale(animScale);
    onPressLua(GetSceneObject(), true);
}

void MyButton::OnPointerUp(PointerEventData&)
{
    if (!interactable)
        return;
    // _isLong is left set here, because OnPointerClick still needs it to tell a long press from a
    // click.
    isPointerDown = _hasInvoked = false;
    AnimateScale(1);
    onPressLua(GetSceneObject(), false);
}

void MyButton::OnPointerExit(PointerEventData&)
{
    // Leaving the button stops the long press and its repeats, while the scale stays as it is
    // until OnPointerUp.
    if (interactable)
        ForgetPress();
}

void MyButton::OnPointerClick(PointerEventData&)
{
    // The exchange clears _isLong as it reads it, so a long press swallows one click and the next
    // one counts.
    if (!interactable || _isDragging || std::exchange(_isLong, false))
        return;
    const Ref<SceneObject> object = GetSceneObject();
    onClickLua(object);
    if (onClickNative)
        onClickNative(object);
}

void MyButton::ForgetPress()
{
    isPointerDown = _hasInvoked = _isLong = false;
}

void MyButton::AnimateScale(float factor)
{
    if (!isAnimation)
        return;
    // Two tweens would pull the same scale in different directions, so the running one is stopped
    // first.
    if (scaling)
        scaling->Kill();
    // The factor applies to the original scale, not the current one, so quick presses don't add
    // up: a scale of 2 goes to 1.9 at 0.95, and back to 2 at 1.
    scaling = Tween::Scale(*GetTransform(), _originalScale * factor, animTime)->SetEase(Ease::Linear);
}

} // namespace vandrel
