// The keys of what the cloud jumper stores. On the menu, it also chooses the difficulty of a first start.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::cloudjumper {

struct Difficulty {
    bool IsChosen() const;

    const char* key; // 1 while chosen
    const char* highScoreKey;
    const char* coinKey;
};

class GamePreference : public Component {
public:
    static constexpr Difficulty kEasy{"Easy", "EasyHighScore", "EasyCoin"};
    static constexpr Difficulty kMedium{"Medium", "MediumHighScore", "MediumCoin"};
    static constexpr Difficulty kHard{"Hard", "HardHighScore", "HardCoin"};
    static constexpr std::array kDifficulties = {&kEasy, &kMedium, &kHard};
    static constexpr const char* kMusicKey = "Music";

    // The hardest of those that are stored as chosen; null when there is none.
    static const Difficulty* Chosen();
    static void Choose(const Difficulty& chosen);

private:
    void OnStart() override;
};

} // namespace vandrel::cloudjumper
