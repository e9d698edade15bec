/*
 * Gives the web and mini-game components their method tables and their small remaining behaviour.
 * A click on AlipayInput goes to the input field it found on its own object and then to
 * ShowKeyboard, which only logs.
 */
#include "startup/boot/PlatformStubs.h"

#include "core/settings/GameSetting.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void WebGLPlatformChecker::Describe(TypeBuilder<WebGLPlatformChecker>& type)
{
    type.ByName()
        .Method("SetupForPC", &WebGLPlatformChecker::SetupForPC)
        .Method("SetupForMobile", &WebGLPlatformChecker::SetupForMobile);
}

void WebGLPlatformChecker::CheckPlatform() const
{
    Log::Info("not WebGL平台");
}

void WebGLPlatformChecker::SetupForMobile() const
{
    // The one setting this component changes; SetupForPC leaves it as it is.
    GameSetting::IsSupportWebInput = false;
}

void AlipayInput::Describe(TypeBuilder<AlipayInput>& type)
{
    type.ForScripts()
        .Method("OnCreate", &AlipayInput::OnCreate)
        .Method("OnPointerClick", &AlipayInput::OnPointerClick)
        .Method("ShowKeyboard", &AlipayInput::ShowKeyboard)
        .Method("HideKeyboard", &AlipayInput::HideKeyboard);
    type.ByName()
        .Method("OnInput", &AlipayInput::OnInput)
        .Method("OnConfirm", &AlipayInput::OnConfirm)
        .Method("OnComplete", &AlipayInput::OnComplete);
}

void AlipayInput::OnCreate()
{
    inputField = GetComponent<InputField>();
    // An object without an input field is allowed, which is why OnPointerClick tests the pointer
    // as well.
    if (inputField)
        inputField->SetEnabled(false);
}

void AlipayInput::OnPointerClick(PointerEventData& event)
{
    // The field was disabled in OnCreate, so the click is passed on by hand.
    if (inputField)
        inputField->OnPointerClick(event);
    ShowKeyboard();
}

void AlipayInput::ShowKeyboard() const
{
    Log::Info("打开键盘ShowKeyboard");
}

} // namespace vandrel
