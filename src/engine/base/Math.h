// Vectors, rotations, colours and rectangles. Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace vandrel {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

// A colour as a vertex or a pixel holds it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color32&) const = default;
};

// A rectangle by its bottom-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

// Not-a-number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value);

// Wraps into 0..length; 0 for a length that is not positive.
float Repeat(float value, float length);
bool Approximately(float a, float b);

// Cuts towards zero. Saturates where a cast would be undefined; not-a-number gives 0.
int ToInt(double value);
int64_t ToInt64(double value);

bool IsFinite(Vector2 vector);
bool IsFinite(Vector3 vector);

// The zero vector where there is no direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

// Euler angles turn about z, then x, then y, and read back in 0..360.
Quaternion FromEuler(Vector3 degrees);
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point)
{
    return matrix * Vector4(point, 1);
}
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector)
{
    return matrix * Vector4(vector, 0);
}

inline Color32 ToColor32(Color color)
{
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Color32 color)
{
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

} // namespace vandrel
