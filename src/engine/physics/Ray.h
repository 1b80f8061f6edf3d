#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A half-line; its direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    /// How far along the ray it meets the plane, negative behind its origin; nothing when it runs parallel.
    std::optional<float> DistanceToPlane(Vec3 point, Vec3 normal) const {
        const float approach = glm::dot(direction, normal);
        return approach == 0 ? std::nullopt : std::optional(glm::dot(point - origin, normal) / approach);
    }
};

} // namespace Engine
