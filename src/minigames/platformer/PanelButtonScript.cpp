/*
 * Gives the menu and pause buttons their actions, which are bound by name. Scene changes go
 * through the FadeInOut instance, so it must exist before such a button is pressed. Some actions
 * look up their objects by scene path, so renaming those objects means changing the paths here.
 */
#include "minigames/platformer/PanelButtonScript.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "minigames/platformer/FadeInOut.h"
#include "minigames/platformer/Progress.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

// The question about deleting data is not switched on and off; it is only moved between these two
// anchored positions.
constexpr Vector2 kInView{0, -100};
constexpr Vector2 kOutOfView{0, 1500};

void MoveQuestionTo(Vector2 position)
{
    RequireOn<UiRect>("Canvas/SafeAreaPanel/DataDeleteImage")->SetAnchoredPosition(position);
}

} // namespace

void PanelButtonScript::Describe(TypeBuilder<PanelButtonScript>& type)
{
    using Self = PanelButtonScript;
    type.ForFiles()
        .Field("selectPanel", &Self::selectPanel)
        .Field("stopButton", &Self::stopButton)
        .Field("levelSelectButton", &Self::levelSelectButton)
        .Field("mainMenuButton", &Self::mainMenuButton)
        .Field("replayButton", &Self::replayButton)
        .Field("agePanel", &Self::agePanel);
    // Callers use these strings, so even an odd spelling such as setStopBUttonOff has to stay
    // unless they change with it.
    type.ByName()
        .Method("setAgePanelOn", &Self::setAgePanelOn)
        .Method("setAgePanelOff", &Self::setAgePanelOff)
        .Method("setStopButtonOn", &Self::setStopButtonOn)
        .Method("setStopBUttonOff", &Self::setStopBUttonOff)
        .Method("setSelectPanelOn", &Self::setSelectPanelOn)
        .Method("setSelectPanelOff", &Self::setSelectPanelOff)
        .Method("ReplayButton", &Self::ReplayButton)
        .Method("MG1_MainMenu", &Self::MG1_MainMenu)
        .Method("LevelSelectButton", &Self::LevelSelectButton)
        .Method("MainMenuPlayButton", &Self::MainMenuPlayButton)
        .Method("DataDeleteButton", &Self::DataDeleteButton)
        .Method("YesButton", &Self::YesButton)
        .Method("NoButton", &Self::NoButton);
}

void PanelButtonScript::setSelectPanelOn()
{
    selectPanel->SetActive(true);
    // Scale 0 halts game time, but the fader waits in real time. A scene change from the panel
    // therefore still works, and sets the scale back to 1 when it ends.
    Time::SetScale(0);
}

void PanelButtonScript::setSelectPanelOff()
{
    selectPanel->SetActive(false);
    Time::SetScale(1);
}

void PanelButtonScript::ReplayButton()
{
    // A level that was opened directly has not been asked for by any name.
    const std::string& asked = FadeInOut::instance->lastRealName;
    // The recorded name comes first because the active scene's name does not tell which level is
    // being played.
    FadeInOut::instance->SceneFadeInOut(asked.empty() ? Scenes::ActiveName() : asked);
}

void PanelButtonScript::MG1_MainMenu()
{
    FadeInOut::instance->SceneFadeInOut(kMainMenuScene);
}

void PanelButtonScript::LevelSelectButton()
{
    FadeInOut::instance->SceneFadeInOut(kLevelSelectScene);
}

void PanelButtonScript::MainMenuPlayButton()
{
    RequireOn<Animator>("MainMenuPlayer")->SetBool("Run", true);
    // Once hidden, PlayerButton takes no second press while the fade is running.
    RequireOn<Transform>("Canvas/SafeAreaPanel/PlayerButton")->GetSceneObject()->SetActive(false);
    LevelSelectButton();
}

void PanelButtonScript::DataDeleteButton()
{
    MoveQuestionTo(kInView);
}

void PanelButtonScript::YesButton()
{
    // The deletion comes first, so that FirstTimePlayState runs after the old progress is gone.
    DeleteProgress();
    MoveQuestionTo(kOutOfView);
    RequireOn<IsFirstTimePlayCheck>("IsFirstTimePlayCheck")->FirstTimePlayState();
}

void PanelButtonScript::NoButton()
{
    MoveQuestionTo(kOutOfView);
}

} // namespace vandrel::platformer
