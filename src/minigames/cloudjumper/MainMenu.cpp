/*
 * Leads from the menu to the other scenes, with the buttons calling the methods by name.
 */
#include "minigames/cloudjumper/MainMenu.h"

#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "minigames/cloudjumper/Names.h"

namespace vandrel::cloudjumper {

void MainMenu::Describe(TypeBuilder<MainMenu>& type)
{
    type.ForFiles().Field("agePanel", &MainMenu::agePanel);
    // These strings are what callers by name must match, so a renamed method should keep its
    // string.
    type.ByName()
        .Method("StartGame", &MainMenu::StartGame)
        .Method("HighScore", &MainMenu::HighScore)
        .Method("Options", &MainMenu::Options)
        .Method("Quit", &MainMenu::Quit)
        .Method("AgeTips", &MainMenu::AgeTips)
        .Method("CheckMusic", &MainMenu::CheckMusic)
        .Method("Sound", &MainMenu::Sound);
}

void MainMenu::StartGame() const
{
    // `GameManager` clears its kept counts when a scene other than the play scene loads, so a game
    // begun here starts from 0.
    Scenes::Load(kPlayScene);
}

void MainMenu::HighScore() const
{
    Scenes::Load(kScoreScene);
}

void MainMenu::Options() const
{
    Scenes::Load(kOptionScene);
}

void MainMenu::Quit() const
{
    Application::Quit();
}

} // namespace vandrel::cloudjumper
