/*
 * Turns colour text into channels and back, tests rectangles, and gives the scalar and rotation
 * arithmetic one defined answer for awkward input. The float-to-int conversions all end in ToInt,
 * which holds the range check, and colour bytes reach it through RoundToInt. Nothing here keeps
 * state. Rotations are built from glm quaternions and read back through a matrix, which glm
 * indexes by column first.
 */
#include "engine/core/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float ChannelMax = 255;

// Names match exactly, in lower case. They need not equal the constants of Color: "green" parses
// to 128/255 in its green channel, while Color::Green has 1.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"},   {"blue", "#0000ff"},   {"brown", "#a52a2a"},     {"clear", "#00000000"},
    {"cyan", "#00ffff"},    {"gray", "#808080"},   {"green", "#008000"},     {"grey", "#808080"},
    {"lime", "#00ff00"},    {"navy", "#000080"},   {"lightblue", "#add8e6"}, {"orange", "#ffa500"},
    {"magenta", "#ff00ff"}, {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

// Up to four digits mean one per channel, more mean two. Five digits fail the even split, and two
// give too few channels. Alpha stays 1 when only three channels are given.
std::optional<Color> ParseHex(std::string_view digits) {
    const size_t width = digits.size() <= 4 ? 1 : 2;
    const size_t channels = digits.size() / width;
    if (digits.size() % width != 0 || channels < 3 || channels > 4) {
        return std::nullopt;
    }
    std::array<float, 4> values = {1, 1, 1, 1};
    for (size_t channel = 0; channel < channels; ++channel) {
        const char* first = digits.data() + channel * width;
        unsigned value = 0;
        // from_chars stops at the first character that is no hex digit, so "1g" ends early and is
        // refused instead of read as 1.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // A single digit is doubled: 8 becomes 0x88, or 136, and f becomes 255, so the short form
        // still reaches full brightness.
        values[channel] = static_cast<float>(width == 1 ? value * 0x11 : value) / ChannelMax;
    }
    return Color{values[0], values[1], values[2], values[3]};
}

int ToByte(float channel) {
    return Math::RoundToInt(Math::Clamp01(channel) * ChannelMax);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : NamedColors) {
        if (name == text) {
            return ParseHex(hex.substr(1));
        }
    }
    return text.starts_with('#') ? ParseHex(text.substr(1)) : std::nullopt;
}

std::string Color::ToHex(bool withAlpha) const {
    const std::string rgb = fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
    return withAlpha ? fmt::format("{}{:02X}", rgb, ToByte(a)) : rgb;
}

// The left and lower edges count and the right and upper ones do not, so a point on the border of
// two adjoining rectangles belongs to one of them.
bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

namespace Math {

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The test for equality avoids dividing by zero. The bounds may be reversed: from 10 to 0, the
// value 2.5 gives 0.75.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Floor rather than truncation wraps negatives upwards: -1 with length 3 gives -1 + 3 = 2. The
// clamp catches rounding that would fall just outside.
float Repeat(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// Within the last step it returns the target itself, so repeated calls arrive exactly and do not
// swing around it.
float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// The tolerance scales with the larger magnitude, so nothing but 0 is approximately 0.
bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    return std::abs(b - a) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

int32_t ToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    // Checked before the cast, which is undefined for values that do not fit. NaN fails both
    // comparisons, and 2147483647.5 still passes because it truncates to the highest int.
    const bool fits = value > Limits::min() - 1.0 && value < Limits::max() + 1.0;
    return fits ? static_cast<int32_t>(value) : Limits::min();
}

int32_t FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int32_t CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int32_t RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

// Widened because the lowest int divided by -1 is 2147483648, which overflows 32 bits; the cast
// back wraps it to the lowest int.
int32_t Divide(int32_t dividend, int32_t divisor) {
    return divisor == 0 ? 0 : static_cast<int32_t>(int64_t{dividend} / divisor);
}

int32_t Remainder(int32_t dividend, int32_t divisor) {
    return divisor == 0 ? dividend : static_cast<int32_t>(int64_t{dividend} % divisor);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    constexpr float GimbalLock = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = Clamp(-m[2][1], -1, 1);
    Vec3 radians(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
    // y takes the whole turn. Angles of x 90, y 50, z 20 come back as 90, 30, 0.
    if (std::abs(sinX) > GimbalLock) {
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    return glm::mod(radians * RadiansToDegrees + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (forward == Vec3(0)) {
        return Quat();
    }
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // Looking straight along `up` leaves no side direction, and normalizing zero would give NaN,
    // so +x stands in.
    const Vec3 x = side == Vec3(0) ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Math
} // namespace Engine
