/*
 * Draws random numbers and points from one shared generator, seeded by the system on first use.
 * After Seed, the same calls in the same order repeat their results. Nothing here locks.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <random>

namespace vandrel {
namespace {

// Only the generator's raw output is used: the standard's distributions differ between libraries.
std::mt19937& Generator()
{
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

void Random::Seed(uint32_t seed)
{
    Generator().seed(seed);
}
float Random::Value()
{
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Generator()() >> 8) * 0x1p-24f;
}
float Random::Range(float from, float to)
{
    // Dividing by the largest 24-bit value lets the share reach 1, and so `to` itself.
    const float share = static_cast<float>(Generator()() >> 8) / 0xFFFFFF;
    return std::lerp(from, to, share);
}

int Random::Range(int from, int end)
{
    // The share stays below 1, which excludes `end`: 2 to 5 at 0.5 gives 2 + 1 = 3.
    const double share = static_cast<double>(Generator()()) * 0x1p-32;
    return static_cast<int>(from + static_cast<int64_t>((static_cast<double>(end) - from) * share));
}

Vector3 Random::InsideBox(Vector3 reach)
{
    return {Range(-reach.x, reach.x), Range(-reach.y, reach.y), Range(-reach.z, reach.z)};
}

Vector3 Random::InsideUnitSphere()
{
    // Points in the cube's corners are drawn again, which keeps the spread even.
    while (true) {
        const Vector3 point = InsideBox(Vector3(1));
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace vandrel
