// The built-in loading screen, for tests that read its texts and press its buttons.
#pragma once

#include "core/loading/MainProcess.h"
#include "core/loading/RequiredChild.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/Button.h"

namespace vandrel::test {

class LoadingScreen {
public:
    LoadingScreen() : object(Instantiate(Resources::Load<SceneObject>("Boot/LoadingPanel"), nullptr)) {}

    bool Shows(std::string_view path = "") const { return RequiredChild(*object, path)->IsActiveInHierarchy(); }
    std::string TextAt(std::string_view path) const { return RequiredChild<Text>(*object, path)->GetText(); }

    // "" while none is to be seen.
    std::string Notice() const { return Shows("MsgPanel") ? TextAt("MsgPanel/Panel/_txtContent") : ""; }

    // "_btnOK", "_btnLeft" or "_btnRight".
    void Press(const std::string& button) const
    {
        RequiredChild<Button>(*object, "MsgPanel/Panel/_layout2/" + button)->Click();
    }

private:
    Ref<SceneObject> object;
};

} // namespace vandrel::test
