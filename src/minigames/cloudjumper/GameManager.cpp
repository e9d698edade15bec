/*
 * Decides after a hit whether the game goes on. If it does, the counts are kept in this object,
 * the play scene is loaded afresh, and `OnSceneLoaded` hands them back to `PlayerScore` and the
 * labels. If not, the bests are stored and the kept counts cleared.
 */
#include "minigames/cloudjumper/GameManager.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "minigames/cloudjumper/GameController.h"
#include "minigames/cloudjumper/GamePreference.h"
#include "minigames/cloudjumper/Names.h"
#include "minigames/cloudjumper/PlayerScore.h"
#include "minigames/common/KeepFirstInstance.h"

namespace vandrel::cloudjumper {
namespace {

void Raise(const char* key, int value)
{
    // A best never falls: 300 after 500 leaves 500.
    if (Prefs::GetInt(key) < value)
        Prefs::SetInt(key, value);
}

void StoreBests(int score, int coinCount)
{
    Log::Info("UpdateScore: {} coin {}", score, coinCount);
    for (const Difficulty* difficulty : GamePreference::kDifficulties) {
        if (!difficulty->IsChosen())
            continue;
        Raise(difficulty->highScoreKey, score);
        Raise(difficulty->coinKey, coinCount);
    }
    Prefs::Save();
}

} // namespace

void GameManager::OnCreate()
{
    // Only the instance that is kept listens, so a duplicate does not answer the same load.
    if (KeepFirstInstance(*this))
        Scenes::loaded.Add(this, [this](const std::string& name, int buildIndex) { OnSceneLoaded(name, buildIndex); });
}

void GameManager::CheckGameState(int lifeCount, int coinCount, int score)
{
    // 0 still allows a last try: a hit with one extra life passes 0 and reloads, a hit with none
    // passes -1 and ends the game.
    if (lifeCount >= 0) {
        Keep(lifeCount, coinCount, score);
        return Scenes::Load(kPlayScene);
    }
    StoreBests(score, coinCount);
    Keep(0, 0, 0);
    GameController::Instance->ShowGameOver(score, coinCount);
}

void GameManager::OnSceneLoaded(const std::string& name, int buildIndex)
{
    Log::Info("Level: {}", buildIndex);
    if (name != kPlayScene)
        return Keep(0, 0, 0); // a game that was left half-way is not continued

    // Needs `Instance` to be the controller of the new scene already. The counts of `PlayerScore`
    // are static and outlive a scene, so they are overwritten here.
    GameController::Instance->SetScore(PlayerScore::score = score1);
    GameController::Instance->SetLifeCount(PlayerScore::LifeCount = lifeCount1);
    GameController::Instance->SetCoinCount(PlayerScore::CoinCount = coinCount1);
}

void GameManager::Keep(int lifeCount, int coinCount, int score)
{
    lifeCount1 = lifeCount;
    coinCount1 = coinCount;
    score1 = score;
}

} // namespace vandrel::cloudjumper
