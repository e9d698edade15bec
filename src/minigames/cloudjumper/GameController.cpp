/*
 * Ties the panels of the play scene to the time scale, which is 0 from creation until the player
 * is ready, during a pause and after the end. The buttons reach the methods by the names given in
 * `Describe`, while other components go through `Instance`. That is set in `OnCreate`, so they
 * must not use it earlier.
 */
#include "minigames/cloudjumper/GameController.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "minigames/cloudjumper/Names.h"

namespace vandrel::cloudjumper {

void GameController::Describe(TypeBuilder<GameController>& type)
{
    type.ForFiles()
        .Field("lifeCount", &GameController::lifeCount)
        .Field("coinCount", &GameController::coinCount)
        .Field("score", &GameController::score)
        .Field("ScoreText", &GameController::ScoreText)
        .Field("coinText", &GameController::coinText)
        .Field("PausePanel", &GameController::PausePanel)
        .Field("gameoverPanel", &GameController::gameoverPanel)
        .Field("readyPanel", &GameController::readyPanel);
    type.ByName()
        .Method("OnReady", &GameController::OnReady)
        .Method("PauseGame", &GameController::PauseGame)
        .Method("ResumeGame", &GameController::ResumeGame)
        .Method("QuitGame", &GameController::QuitGame)
        .Method("Back", &GameController::Back);
}

void GameController::OnCreate()
{
    Instance = this;
    PausePanel->SetActive(false);
    Time::SetScale(0);
}

void GameController::OnReady() const
{
    Time::SetScale(1);
    readyPanel->SetActive(false);
}

void GameController::PauseGame() const
{
    // A pause on top of the game-over panel would let `ResumeGame` start time again behind it.
    if (gameoverPanel->IsActiveSelf())
        return;
    PausePanel->SetActive(true);
    Time::SetScale(0);
}

void GameController::ResumeGame() const
{
    PausePanel->SetActive(false);
    Time::SetScale(1);
}

void GameController::QuitGame() const
{
    // Quitting from a pause finds the scale at 0, and it does not belong to this object, so it is
    // set back before the menu loads.
    Time::SetScale(1);
    Scenes::Load(kMenuScene);
}

void GameController::ShowGameOver(int finalScore, int coins) const
{
    Time::SetScale(0);
    // The active panel is also what makes `PauseGame` refuse from now on.
    gameoverPanel->SetActive(true);
    ScoreText->SetText(std::to_string(finalScore));
    coinText->SetText(std::to_string(coins));
}

} // namespace vandrel::cloudjumper
