#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// x is right, y is up and z points away from the viewer. All of these start as zero (or the identity).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour with straight alpha and channels from 0 to 1. White unless set.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common English colour name.
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB" or "RRGGBBAA", in upper case.
    std::string ToHex(bool withAlpha = true) const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};

/// An axis-aligned rectangle, given by its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Arithmetic whose corner cases are defined, since game rules meet them.
namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Unlike std::clamp it allows min > max: the lower bound is tested first.
template <class T> constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T> constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T> constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t);

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into [0, length].
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
bool Approximately(float a, float b);

/// Truncates. NaN and values out of range give the lowest int.
int32_t ToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);

/// Halves go to the even neighbour.
int32_t RoundToInt(double value);

/// Dividing by 0 gives 0, and the lowest int by -1 wraps.
int32_t Divide(int32_t dividend, int32_t divisor);

/// The remainder by 0 is the dividend.
int32_t Remainder(int32_t dividend, int32_t divisor);

/// Rotates about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation that turns +z onto `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

} // namespace Math
} // namespace Engine
