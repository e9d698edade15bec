// Components that content for the web and for mini-game hosts carries. Here they have next to nothing to do.
#pragma once

#include "engine/widgets/InputField.h"

namespace vandrel {

// On the web, tells a desktop browser from a phone's.
class WebGLPlatformChecker : public Component {
public:
    static void Describe(TypeBuilder<WebGLPlatformChecker>& type);

    void CheckPlatform() const;
    void SetupForPC() const {}
    void SetupForMobile() const;

private:
    void OnStart() override { CheckPlatform(); }
};

// Puts the host's keyboard in the place of the input field's own editing.
class AlipayInput : public Component, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<AlipayInput>& type);

    void OnPointerClick(PointerEventData& event) override;
    void ShowKeyboard() const;
    void HideKeyboard() const {}

    // What the host's keyboard calls.
    void OnInput(const std::string& /*text*/) const {}
    void OnConfirm(const std::string& /*text*/) const {}
    void OnComplete(const std::string& /*text*/) const {}

private:
    void OnCreate() override;

    Ref<InputField> inputField;
};

} // namespace vandrel
