/*
 * Numeric, vector and rotation helpers that choose a result where the plain formula would divide
 * by zero or leave an integer's range. Normalized decides what counts as a direction: it returns
 * the zero vector for anything too short or not finite, and AngleAxis and LookRotation test for
 * that before they build a rotation. FromEuler and ToEuler must keep the same order of axes.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vandrel {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kFullTurn = 360;

// Rounding leaves a zero angle a hair below zero, which must not read as a full turn.
float PositiveDegrees(double radians)
{
    constexpr float kNoise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + kFullTurn : std::max(0.f, degrees);
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    // The ends may be in falling order: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length)
{
    // Rounding down rather than towards zero wraps negative values too: -1 with length 3 gives -1
    // + 3 = 2. The clamp catches rounding at the ends.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value: 1000 and 1000.0005 match, but 0 and 1e-7 do not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int64_t ToInt64(double value)
{
    // The largest 64-bit integer has no double, and its nearest one lies above it.
    constexpr double kBeyond = 0x1p63;
    if (std::isnan(value))
        return 0;
    if (value >= kBeyond)
        return std::numeric_limits<int64_t>::max();
    // The lowest 64-bit integer is exactly -0x1p63, so that value itself can still be cast.
    return value < -kBeyond ? std::numeric_limits<int64_t>::min() : static_cast<int64_t>(value);
}

bool IsFinite(Vector2 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}
bool IsFinite(Vector3 vector)
{
    return IsFinite(Vector2(vector)) && std::isfinite(vector.z);
}

Vector2 Normalized(Vector2 vector)
{
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > kShortestDirection && std::isfinite(length) ? vector / length : Vector3();
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when the points coincide and the allowed distance
    // is negative. Otherwise a distance of 10 with 2.5 allowed moves a quarter of the way.
    return distance == 0 || distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation)
{
    constexpr double kGimbalLock = 0.9999999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight down or up, the turns about y and z share one axis and cannot be told
    // apart, so y takes the whole turn and z is 0.
    if (std::abs(sinPitch) > kGimbalLock)
        return {sinPitch > 0 ? 90 : 270, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    // The arcsine covers only -90..90, so an x of 100 reads back as the equal rotation (80, 180,
    // 180).
    return {PositiveDegrees(std::asin(sinPitch)), PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3())
        return {};
    // The cross product vanishes when `up` is parallel to `forward`. A steep direction then starts
    // from kRight and any other from kUp, neither of which can be parallel to it: forward (0, 1,
    // 0) gives x = (1, 0, 0).
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3())
        x = std::abs(z.y) > 0.5f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    // The second column is computed anew, since the given `up` need not be at right angles to z.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace vandrel
