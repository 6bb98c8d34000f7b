// Vectors, rotations and colours. Y is up and z leads away from the player; angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace rummage {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and straight alpha, each 0 to 1.
using Color = glm::vec4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From `a` to `b`, with `t` held to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

template <class T>
T LerpUnclamped(const T& a, const T& b, float t)
{
    return a + (b - a) * t;
}

/// Where `value` lies between `a` and `b`, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value)
{
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The angles, each 0 to 360, that FromEuler turns into `rotation`.
Vec3 ToEuler(Quat rotation);

/// The opaque colour 0xRRGGBB.
constexpr Color Rgb(uint32_t hex)
{
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, 1};
}

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

} // namespace rummage
