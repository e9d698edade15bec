// The scenes and the tags that the cloud jumper's code and content agree on.
#pragma once

namespace vandrel::cloudjumper {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kPlayScene = "GamePlay";
inline constexpr const char* kScoreScene = "highScore";
inline constexpr const char* kOptionScene = "option";

inline constexpr const char* kCloudTag = "cloud";
inline constexpr const char* kDarkCloudTag = "darkCloud";
inline constexpr const char* kCoinTag = "Coin";
inline constexpr const char* kLifeTag = "Life";
inline constexpr const char* kBoundTag = "bound";

} // namespace vandrel::cloudjumper
