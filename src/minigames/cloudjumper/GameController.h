// The labels and the panels of the play scene. Game time stands still while a panel shows.
#pragma once

#include "engine/ui/Text.h"

namespace vandrel::cloudjumper {

class GameController : public Component {
public:
    static void Describe(TypeBuilder<GameController>& type);

    void OnReady() const;
    void PauseGame() const;
    void ResumeGame() const;
    void QuitGame() const;
    void Back() const { QuitGame(); }
    void ShowGameOver(int finalScore, int coins) const;

    void SetLifeCount(int lives) const { lifeCount->SetText(fmt::format("X{}", lives)); }
    void SetCoinCount(int coins) const { coinCount->SetText(fmt::format("X{}", coins)); }
    void SetScore(int points) const { score->SetText(std::to_string(points)); }

    static inline Ref<GameController> Instance;

private:
    void OnCreate() override;

    Ref<Text> lifeCount, coinCount, score;
    Ref<Text> ScoreText, coinText; // on the game-over panel
    Ref<SceneObject> PausePanel, gameoverPanel, readyPanel;
};

} // namespace vandrel::cloudjumper
