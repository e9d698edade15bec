// The game's randomness, from one generator that a test or a replay can seed. Not for keys or nonces.
#pragma once

#include "engine/base/Math.h"

namespace vandrel {

class Random {
public:
    static void Seed(uint32_t seed);

    // From 0 up to, but not including, 1.
    static float Value();

    // Either end may come up, and nothing beyond them.
    static float Range(float from, float to);

    // Never `end` itself, unless the range is empty.
    static int Range(int from, int end);
    static Vector3 InsideUnitSphere();

    // Each component within its `reach` of 0.
    static Vector3 InsideBox(Vector3 reach);
};

} // namespace vandrel
