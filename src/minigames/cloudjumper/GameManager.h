// Carries a game from one life to the next, each of which is a fresh load of the play scene, and stores the bests.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::cloudjumper {

class GameManager : public Component {
public:
    // After a hit. `lifeCount` is the extra lives that are left, and below 0 the game is over.
    void CheckGameState(int lifeCount, int coinCount, int score);

    static inline Ref<GameManager> Instance;

private:
    void OnCreate() override;

    void OnSceneLoaded(const std::string& name, int buildIndex);
    void Keep(int lifeCount, int coinCount, int score);

    int lifeCount1 = 0, coinCount1 = 0, score1 = 0;
};

} // namespace vandrel::cloudjumper
