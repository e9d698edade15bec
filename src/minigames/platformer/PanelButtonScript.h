// What the buttons of the main menu and of the level's panel do.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::platformer {

class PanelButtonScript : public Component {
public:
    static void Describe(TypeBuilder<PanelButtonScript>& type);

    void setAgePanelOn() { agePanel->SetActive(true); }
    void setAgePanelOff() { agePanel->SetActive(false); }
    void setStopButtonOn() { stopButton->SetActive(true); }
    void setStopBUttonOff() { stopButton->SetActive(false); }

    // Game time stands still while the panel shows.
    void setSelectPanelOn();
    void setSelectPanelOff();

    void ReplayButton();
    void MG1_MainMenu();
    void LevelSelectButton();
    void MainMenuPlayButton();

    // Asks before the progress is deleted; the other two are the answers.
    void DataDeleteButton();
    void YesButton();
    void NoButton();

private:
    Ref<SceneObject> selectPanel; // for a pause, and for the end of a run
    Ref<SceneObject> stopButton, levelSelectButton, mainMenuButton, replayButton;
    Ref<SceneObject> agePanel;
};

} // namespace vandrel::platformer
