// What the buttons of the first screen do.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::cloudjumper {

// Offers the menu's actions to the buttons, and keeps one panel that is hidden at the start and
// turned on or off by `AgeTips`, which goes by the panel's own active flag.
class MainMenu : public Component {
public:
    static void Describe(TypeBuilder<MainMenu>& type);

    void StartGame() const;
    void HighScore() const;
    void Options() const;
    void Quit() const;
    void AgeTips() const { agePanel->SetActive(!agePanel->IsActiveSelf()); }
    void CheckMusic() const {}
    void Sound() const {}

private:
    void OnStart() override { agePanel->SetActive(false); }

    Ref<SceneObject> agePanel;
};

} // namespace vandrel::cloudjumper
