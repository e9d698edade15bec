/*
 * Runs the level chooser: it marks the open levels with their own sprite and fades to the chosen
 * scene. OnCreate reads the highest finished level once, and IsOpen compares with that copy for
 * both the pictures and the buttons. The buttons for levels 2 to 9 go through LoadLevel, which
 * ignores a locked level.
 */
#include "minigames/platformer/SelectSceneButtonScript.h"

#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/FadeInOut.h"
#include "minigames/platformer/Progress.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

void FadeToLevel(int levelNumber)
{
    FadeInOut::instance->SceneFadeInOut(kLevelPrefix + std::to_string(levelNumber));
}

} // namespace

void SelectSceneButtonScript::Describe(TypeBuilder<SelectSceneButtonScript>& type)
{
    using Self = SelectSceneButtonScript;
    type.ForFiles().Field("buttonSprite", &Self::buttonSprite);
    type.ByName()
        .Method("LoadLevel", &Self::LoadLevel)
        .Method("GoToMainMenu", &Self::GoToMainMenu)
        .Method("GoToLevel1", &Self::GoToLevel1)
        .Method("GoToLevel2", &Self::GoToLevel<2>)
        .Method("GoToLevel3", &Self::GoToLevel<3>)
        .Method("GoToLevel4", &Self::GoToLevel<4>)
        .Method("GoToLevel5", &Self::GoToLevel<5>)
        .Method("GoToLevel6", &Self::GoToLevel<6>)
        .Method("GoToLevel7", &Self::GoToLevel<7>)
        .Method("GoToLevel8", &Self::GoToLevel<8>)
        .Method("GoToLevel9", &Self::GoToLevel<9>);
}

void SelectSceneButtonScript::LoadLevel(int levelNumber)
{
    if (IsOpen(levelNumber))
        FadeToLevel(levelNumber);
}

void SelectSceneButtonScript::GoToLevel1()
{
    // Needs no check: even with nothing finished, 1 <= 0 + 1 holds.
    FadeToLevel(1);
}

void SelectSceneButtonScript::GoToMainMenu()
{
    FadeInOut::instance->SceneFadeInOut(kMainMenuScene);
}

void SelectSceneButtonScript::OnCreate()
{
    // Must come before the loop, as IsOpen depends on it. A value of 3 opens levels 1 to 4.
    clearLevel = Prefs::GetInt(kClearLevelKey);
    for (int number = 1; number <= TOTAL_LEVELS; ++number) {
        Ref<Image>& button = levelButtons[number - 1];
        // Every button must exist, since RequireOn throws for a missing one.
        button = RequireOn<Image>(fmt::format("Canvas/SafeAreaPanel/SelectpanelBGImage/Level{0}Button", number));
        if (IsOpen(number))
            button->SetSprite(buttonSprite);
    }
}

} // namespace vandrel::platformer
