// A number that changes over time, given by key frames.
#pragma once

#include "engine/reflect/Object.h"

#include <optional>

namespace vandrel {

// What happens beyond the end of a curve or a clip.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// Brings a time into 0..length. The modes that do not repeat stay at the nearer end.
float WrapTime(double time, float length, WrapMode mode);

struct Keyframe {
    static void Describe(TypeBuilder<Keyframe>& type);

    float time = 0;
    float value = 0;

    // Slopes, in value per unit of time. Without one the curve heads straight for the neighbouring key.
    std::optional<float> inTangent;
    std::optional<float> outTangent;
};

struct AnimationCurve {
    static void Describe(TypeBuilder<AnimationCurve>& type);

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    // 0 for an empty curve.
    float Evaluate(float time) const;

    std::vector<Keyframe> keys; // in the order of their times
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;
    bool isStepped = false; // each value holds until the next key
};

} // namespace vandrel
