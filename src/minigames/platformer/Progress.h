// What the platformer keeps in the preference store, and the component that stores its first values.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel::platformer {

inline constexpr const char* kFirstTimeKey = "IsFirstTimePlay";
inline constexpr const char* kLifeKey = "PlayerLife";
inline constexpr const char* kKunaiKey = "PlayerKunai";
inline constexpr const char* kStoneKey = "PlayerStone";
inline constexpr const char* kClearLevelKey = "clearLevel";

inline constexpr int kFullLives = 5;

// Answers with the new count.
int AddOneTo(const char* key);
void DeleteProgress();

class IsFirstTimePlayCheck : public Component {
public:
    // Does nothing once it has run, until the progress is deleted.
    void FirstTimePlayState();

private:
    void OnCreate() override { FirstTimePlayState(); }
};

} // namespace vandrel::platformer
