#pragma once

#include "Prelude.h"

namespace Engine {
class Material;
} // namespace Engine

namespace Tamsel {

/// A recolouring: a shift of the hue in degrees, and factors for saturation and brightness.
struct HSV {
    float h = 0;
    float s = 1;
    float v = 1;

    static const HSV Default, GrayOut, WhiteOut, Shine, Dark;

    constexpr HSV operator+(HSV other) const { return {h + other.h, s + other.s, v + other.v}; }
    constexpr HSV operator-(HSV other) const { return {h - other.h, s - other.s, v - other.v}; }
    constexpr HSV operator*(float factor) const { return {h * factor, s * factor, v * factor}; }
    bool operator==(const HSV&) const = default;

    RECORD(HSV, h, s, v);
};

inline constexpr HSV HSV::Default{0, 1, 1};
inline constexpr HSV HSV::GrayOut{0, 0, 1};
inline constexpr HSV HSV::WhiteOut{0, 1, 2};
inline constexpr HSV HSV::Shine{0, 1, 1.35f};
inline constexpr HSV HSV::Dark{0, 1, 0.6f};

/// One material for each preset, for graphics that need a fixed tint and no component of their own.
namespace HSVSharedMaterial {

std::shared_ptr<Material> Default();
std::shared_ptr<Material> Shine();
std::shared_ptr<Material> Gray();
std::shared_ptr<Material> Dark();
std::shared_ptr<Material> White();

std::shared_ptr<Material> CreateMaterial(HSV hsv);
void Apply(HSV hsv, const std::shared_ptr<Material>& material);

} // namespace HSVSharedMaterial

} // namespace Tamsel
