/*
 * Keeps a list of the enabled colliders and answers ray and point queries by walking all of it.
 * The enable and disable hooks maintain the list, and a query tests a collider's layer before its
 * shape. A box clips the ray itself, while a flat shape turns the ray into a point on its node's
 * plane and puts that point to Contains in the node's own units.
 */
#include "engine/physics/Collider.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<Collider>>> colliders;

// Layer n is bit n of the mask: for layer 3 and a mask of 8, 8 >> 3 & 1 is 1. The layer must be 0
// to 31, as a longer shift is undefined.
bool IsOnLayers(const Collider& collider, uint32_t layers) {
    return (layers >> collider.Owner().Layer() & 1) != 0;
}

} // namespace

DESCRIBE(Collider) {}

void Collider::WhenEnabled() {
    colliders->emplace_back(this);
}

void Collider::WhenDisabled() {
    std::erase(*colliders, this);
}

DESCRIBE(BoxCollider) {
    type.Field("center", &Self::_center);
    type.Field("size", &Self::_size);
}

// Narrows the stretch from enter to leave by one pair of faces at a time. For a box of size 1 at
// the origin and a ray from z = -5 along +z, the z faces give 4.5 and 5.5, so the result is 4.5. A
// ray that starts inside gives 0.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The ray is turned into the box's frame but not scaled, so that a scale of 0 needs no inverse.
    const Quat toBox = glm::conjugate(Owner().Rotation());
    const Vec3 origin = toBox * (ray.origin - Owner().LocalToWorld(_center));
    const Vec3 direction = toBox * ray.direction;
    // Under a mirroring, negative scale, a negative half would make the parallel case below reject
    // every origin.
    const Vec3 half = glm::abs(_size * Owner().WorldScale()) / 2.0f;

    float enter = 0;
    float leave = Physics::AnyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            const float toLower = (-half[axis] - origin[axis]) / direction[axis];
            const float toUpper = (half[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(toLower, toUpper));
            leave = std::min(leave, std::max(toLower, toUpper));
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    // Equality counts, so a box without depth can be hit. A box behind the origin fails, as its
    // leave is below 0.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

DESCRIBE(Collider2D) {
    type.Field("offset", &Self::_offset);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    const Mat4& toWorld = Owner().WorldMatrix();
    const glm::mat2 axes{Vec2(toWorld[0]), Vec2(toWorld[1])};
    // The determinant is 0 when the node's x and y axes collapse to a line or point in the world's
    // xy plane, and must be tested before the inverse. The offset comes off after it, so it turns
    // and scales with the node.
    return IsActiveAndEnabled() && glm::determinant(axes) != 0 &&
           Contains(glm::inverse(axes) * (worldPoint - Vec2(toWorld[3])) - _offset);
}

std::optional<float> Collider2D::Intersect(const Ray& ray) const {
    const std::optional<float> distance = ray.DistanceToPlane(Owner().Position(), Owner().Forward());
    return distance && *distance >= 0 && OverlapPoint(ray.PointAt(*distance)) ? distance : std::nullopt;
}

DESCRIBE(BoxCollider2D) {
    type.Field("size", &Self::_size);
}

bool BoxCollider2D::Contains(Vec2 point) const {
    return std::abs(point.x) <= _size.x / 2 && std::abs(point.y) <= _size.y / 2;
}

DESCRIBE(CircleCollider2D) {
    type.Field("radius", &Self::_radius);
}

bool CircleCollider2D::Contains(Vec2 point) const {
    return glm::length(point) <= _radius;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layers) {
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : *colliders) {
        const auto distance = IsOnLayers(*collider, layers) ? collider->Intersect(ray) : std::nullopt;
        if (distance && *distance <= maxDistance) {
            hits.push_back({collider, ray.PointAt(*distance), *distance});
        }
    }
    // Stable, so hits at equal distance stay in the order in which their colliders were enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

Ref<Collider2D> Physics::OverlapPoint(Vec2 worldPoint, uint32_t layers) {
    Ref<Collider2D> nearest;
    for (const Ref<Collider>& collider : *colliders) {
        const Ref<Collider2D> flat = collider.As<Collider2D>();
        // With a strict comparison, the collider enabled first wins among equal z.
        if (flat && IsOnLayers(*flat, layers) && flat->OverlapPoint(worldPoint) &&
            (!nearest || flat->Owner().Position().z < nearest->Owner().Position().z)) {
            nearest = flat;
        }
    }
    return nearest;
}

} // namespace Engine
