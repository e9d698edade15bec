// Easing, and smooth paths by way of control points.
#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace vandrel {

class NgInterpolate {
public:
    enum class EaseType {
        Linear,
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc,
    };

    // The share of the way that is covered at a share of the time, which is clamped to 0..1.
    static float Ease(EaseType type, float share);

    // `slices` + 1 points of the one curve from the first control point to the last.
    static std::vector<Vector3> Bezier(std::span<const Vector3> controls, int slices, EaseType ease = EaseType::Linear);

    // A path through all the nodes, with `slices` steps from each to the next. A loop ends where it began.
    static std::vector<Vector3> CatmullRom(std::span<const Vector3> nodes, int slices, bool loop = false);
};

} // namespace vandrel
