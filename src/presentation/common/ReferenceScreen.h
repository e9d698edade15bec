// The portrait screen that the UI is laid out for.
#pragma once

namespace vandrel {

inline constexpr float kReferenceWidth = 720;
inline constexpr float kReferenceHeight = 1280;
inline constexpr float kReferenceAspect = kReferenceWidth / kReferenceHeight;

// The two ends of a canvas scaler's match value.
inline constexpr float kMatchWidth = 0;
inline constexpr float kMatchHeight = 1;

} // namespace vandrel
